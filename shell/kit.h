#pragma once

// The widget kit: the controls that the window designs use, built from a place in twips and a look.
// Each control has its own header in kit/; this one brings them all.
#include "kit/button.h"
#include "kit/focus_change_commits.h"
#include "kit/label.h"
#include "kit/line.h"
#include "kit/look.h"
#include "kit/option.h"
#include "kit/picture.h"
#include "kit/shape.h"
#include "kit/text_box.h"
#include "kit/window.h"

#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QString>

#include "look.h"
#include "twips.h"

namespace kit {

// A captioned frame that holds a group of options.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const Twips& place,
                 const Look& look);

QRadioButton* option(QWidget* frame, const QString& name, const QString& caption, const Twips& place,
                     const Look& look);

}  // namespace kit

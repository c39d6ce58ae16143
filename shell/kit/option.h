#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <optional>

#include "look.h"
#include "twips.h"

namespace kit {

// A captioned frame that holds a group of options.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const Twips& place,
                 const Look& look);

// An option button. Its round indicator is never taller than the option, and a caption taller than a low
// option is drawn a little smaller, down to three quarters of its size.
class Option : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(QFont shownFont READ shownFont)
public:
    Option(const QString& caption, QWidget* frame);
    // The font the caption is drawn in: worked out once for each caption, font and size.
    QFont shownFont() const;

private:
    struct FitInputs {
        QString caption;
        QFont font;
        QSize size;
        bool operator==(const FitInputs&) const = default;
    };
    mutable std::optional<FitInputs> fittedFor_;
    mutable QFont shownFont_;
};

Option* option(QWidget* frame, const QString& name, const QString& caption, const Twips& place,
               const Look& look);

}  // namespace kit

#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <optional>

#include "look.h"
#include "twips.h"

namespace kit {

// A label with the single border the designs use. Its text is drawn whole: where it does not fit at the
// design size, its lines close up to the font's height, then its font steps down a little.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QFont shownFont READ shownFont)
    Q_PROPERTY(int lineStep READ lineStep)
public:
    explicit Label(QWidget* parent);
    void setBorder(bool on);
    bool hasBorder() const { return border_; }
    // Breaks lines only at blanks, as the designs' texts lay out their phrases with blanks and runs of
    // blanks. By default a text with blanks breaks there, one without them between any two characters.
    void setBreakAtBlanks(bool on);
    bool breaksAtBlanks() const;
    // The font and the distance between lines that the text is drawn with.
    QFont shownFont() const { return fit().font; }
    int lineStep() const { return fit().lineStep; }

    // How the text is laid out in the label: worked out once for each text, font, size and way of
    // breaking, and kept for the paints and reads that follow.
    struct Fit {
        QFont font;
        int lineStep = 0;
        QStringList lines;  // empty where Qt lays the text out at the design size
    };
    // What a fit depends on.
    struct FitInputs {
        QString text;
        QFont font;
        QSize box;
        Qt::Alignment alignment;
        bool atBlanks = false;
        bool operator==(const FitInputs&) const = default;
    };

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

signals:
    void clicked();

private:
    const Fit& fit() const;

    bool border_ = false;
    std::optional<bool> breakAtBlanks_;
    mutable std::optional<FitInputs> fittedFor_;
    mutable Fit fit_;
};

// The lines of text in a box of the given width when lines break only at blanks (U+0020 and U+3000):
// the blanks at a break stay at the end of their line; a run of characters without blanks that is
// wider than the box breaks where it must.
QStringList linesAtBlanks(const QString& text, const QFontMetrics& metrics, int width);

Label* label(QWidget* parent, const QString& name, const Twips& place, const Look& look,
             const QString& text = {});

// Resizes a label to its text, keeping its left edge; never smaller than the given size in twips.
void fitToText(QLabel* label, int minWidthTwips, std::optional<int> fixedHeightTwips = std::nullopt);

}  // namespace kit

/*
 * Makes captioned group frames and option buttons at places given in twips, and keeps an option's
 * caption legible when the control is lower than its text. Options share one proxy style, set in
 * their constructor. When that style draws a caption it asks the option for shownFont(), which
 * shrinks the widget's font step by step until the glyphs fit and keeps the answer until the
 * caption, font or size changes.
 */
#include "option.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace kit {

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const Twips& place,
                 const Look& look) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    applyLook(g, look);
    g->setGeometry(toPixels(place));
    return g;
}

namespace {
// The style's round indicator, drawn no taller than the option that holds it, and the caption in the
// font the option was fitted with.
class WithinOption : public QProxyStyle {
public:
    // Creates a separate base style by name, because a proxy handed the application's own style
    // object would take ownership of it.
    WithinOption() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        // A 13-pixel indicator in an option 10 pixels high becomes 10 by 10. Queries without a
        // widget have no height to compare with and get the style's own size.
        if (widget && (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight))
            return std::min(size, widget->height());
        return size;
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* fitted = qobject_cast<const Option*>(widget);
        if (element == CE_RadioButtonLabel && fitted) {
            painter->save();
            painter->setFont(fitted->shownFont());
            QProxyStyle::drawControl(element, option, painter, widget);
            painter->restore();
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* withinOption() {
    // setStyle() does not take ownership, so the application object owns the style. The guarded
    // pointer turns null when that object dies, and the next call then makes a new style.
    static QPointer<QStyle> style;
    if (!style) {
        style = new WithinOption;
        style->setParent(qApp);
    }
    return style;
}

// Whether a caption line centred on its box keeps its glyphs inside the option; the tight rectangle of
// the glyphs has a pixel of margin on each side.
bool inksWithin(const QFont& font, const QString& caption, const QRect& box, int height) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(caption);
    // With a box 12 high at top 0, a line height of 16 and an ascent of 13, the baseline is -2 +
    // 13 = 11. Ink from -10 to 2 around it spans 1 to 13, which is past a height of 12, so the
    // font is refused.
    const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    return baseline + ink.top() >= -1 && baseline + ink.bottom() <= height;
}
}  // namespace

Option::Option(const QString& caption, QWidget* frame) : QRadioButton(caption, frame) {
    setStyle(withinOption());
}

QFont Option::shownFont() const {
    FitInputs inputs{text(), font(), size()};
    if (fittedFor_ == inputs) return shownFont_;
    QStyleOptionButton styleOption;
    styleOption.initFrom(this);
    styleOption.text = inputs.caption;
    const QRect box = style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, this);
    QFont shown = inputs.font;
    const double design = shown.pointSizeF();
    // At 9 points this tries 8.75, 8.5 and so on, and stops at 6.75 even if the caption still does
    // not fit. A font sized in pixels reports -1 points, which ends the loop at once and leaves it
    // unchanged.
    while (!inksWithin(shown, inputs.caption, box, height()) && shown.pointSizeF() > design * 0.75)
        shown.setPointSizeF(shown.pointSizeF() - 0.25);
    shownFont_ = shown;
    fittedFor_ = std::move(inputs);
    return shownFont_;
}

Option* option(QWidget* frame, const QString& name, const QString& caption, const Twips& place,
               const Look& look) {
    auto* o = new Option(caption, frame);
    o->setObjectName(name);
    applyLook(o, look);
    o->setGeometry(toPixels(place));
    return o;
}

}  // namespace kit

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
// The property that holds the font an option's caption is drawn in, where it differs from the design's.
constexpr char kShownFont[] = "shownFont";

// The style's round indicator, drawn no taller than the option that holds it, and the caption in the
// font the option was fitted with.
class WithinOption : public QProxyStyle {
public:
    WithinOption() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (widget && (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight))
            return std::min(size, widget->height());
        return size;
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_RadioButtonLabel && widget && widget->property(kShownFont).isValid()) {
            painter->save();
            painter->setFont(widget->property(kShownFont).value<QFont>());
            QProxyStyle::drawControl(element, option, painter, widget);
            painter->restore();
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* withinOption() {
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
    const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    return baseline + ink.top() >= -1 && baseline + ink.bottom() <= height;
}
}  // namespace

QRadioButton* option(QWidget* frame, const QString& name, const QString& caption, const Twips& place,
                     const Look& look) {
    auto* o = new QRadioButton(caption, frame);
    o->setObjectName(name);
    applyLook(o, look);
    o->setGeometry(toPixels(place));
    o->setStyle(withinOption());
    QStyleOptionButton styleOption;
    styleOption.initFrom(o);
    styleOption.text = caption;
    const QRect box = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, o);
    // A caption taller than a low option is drawn a little smaller, down to three quarters of its size.
    QFont shown = o->font();
    const double design = shown.pointSizeF();
    while (!inksWithin(shown, caption, box, o->height()) && shown.pointSizeF() > design * 0.75)
        shown.setPointSizeF(shown.pointSizeF() - 0.25);
    if (shown != o->font()) o->setProperty(kShownFont, shown);
    return o;
}

}  // namespace kit

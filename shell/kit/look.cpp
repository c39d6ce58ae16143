/*
 * Turns descriptions of fonts and colours into Qt fonts and palettes. A Look starts from opaque(),
 * transparent() or button(), is refined by setters that change the same object and return it, so
 * calls can be chained, and is then put on a widget by applyLook. The Japanese family names
 * resolve through Qt's substitution table, so installFontSubstitutions has to run before text is
 * shown if the listed replacements are to be used.
 */
#include "look.h"

#include <QApplication>
#include <QPalette>
#include <utility>
#include <vector>

namespace kit {

namespace {
// The family names the window designs give; installFontSubstitutions maps them to installed fonts.
const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");
}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitutions(kGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                         QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans")});
    QFont::insertSubstitutions(kMincho, {QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝"),
                                         QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Noto Serif")});
}

// Returns the kept font for an equal family, size and boldness, or builds and keeps a new one.
// Sizes compare exactly, so 9 and 9.25 are two entries, and entries stay for the whole run.
QFont font(Family family, double points, bool bold) {
    // Every control asks for one of a handful of fonts; sharing one QFont per look spares building and
    // resolving a new one for each of them.
    struct Key {
        Family family;
        double points;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    static std::vector<std::pair<Key, QFont>> made;
    const Key key{family, points, bold};
    for (const auto& [k, f] : made)
        if (k == key) return f;
    // Every family but Mincho gets the Gothic name here.
    QFont f(family == Family::Mincho ? kMincho : kGothic);
    f.setPointSizeF(points);
    f.setBold(bold);
    made.emplace_back(key, f);
    return f;
}

QColor rgb(unsigned value) {
    // Red is the high byte: 0xC0C0FF gives 192, 192, 255. Bits above the low 24 are dropped.
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QString indexed(const char* name, int index) {
    // For example, "box" and 3 give "box_3".
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

Look Look::opaque(unsigned colour) {
    Look look;
    look.back = rgb(colour);
    return look;
}

Look Look::transparent() {
    return Look();
}

Look Look::button(Family family) {
    Look look = opaque(0xC0C0FF);
    look.family = family;
    look.points = 9;
    look.bold = true;
    look.align = Qt::AlignCenter;
    return look;
}

Look& Look::border1() {
    border = true;
    return *this;
}
// Centres across only; the text stays at the top, unlike button(), which centres both ways.
Look& Look::centred() {
    align = Qt::AlignHCenter | Qt::AlignTop;
    return *this;
}
Look& Look::rightAligned() {
    align = Qt::AlignRight | Qt::AlignTop;
    return *this;
}
Look& Look::text(unsigned colour) {
    ink = rgb(colour);
    return *this;
}
Look& Look::fill(unsigned colour) {
    back = rgb(colour);
    return *this;
}
Look& Look::gothic(double pt, bool isBold) {
    family = Family::Gothic;
    points = pt;
    bold = isBold;
    return *this;
}
Look& Look::mincho(double pt, bool isBold) {
    family = Family::Mincho;
    points = pt;
    bold = isBold;
    return *this;
}
Look& Look::system(double pt, bool isBold) {
    family = Family::System;
    points = pt;
    bold = isBold;
    return *this;
}

void setBackground(QWidget* window, const QColor& colour) {
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, colour);
    window->setPalette(pal);
    // A child widget does not paint its Window colour unless this is set.
    window->setAutoFillBackground(true);
}

void applyLook(QWidget* widget, const Look& look) {
    widget->setFont(look.qfont());
    QPalette pal = widget->palette();
    if (look.back) {
        // Which role paints the background depends on the kind of control, so the colour goes into
        // all three.
        pal.setColor(QPalette::Window, *look.back);
        pal.setColor(QPalette::Base, *look.back);
        pal.setColor(QPalette::Button, *look.back);
        widget->setAutoFillBackground(true);
    } else {
        widget->setAutoFillBackground(false);
    }
    // Without a colour of its own a control shows the system's text colour, not its frame's caption colour.
    const QPalette system = QApplication::palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, look.ink ? *look.ink : system.color(role));
    widget->setPalette(pal);
}

}  // namespace kit

#include "kit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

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
    QFont f(family == Family::Mincho ? kMincho : kGothic);
    f.setPointSizeF(points);
    f.setBold(bold);
    made.emplace_back(key, f);
    return f;
}

QColor rgb(unsigned value) {
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QString indexed(const char* name, int index) {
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
    window->setAutoFillBackground(true);
}

void applyLook(QWidget* widget, const Look& look) {
    widget->setFont(look.qfont());
    QPalette pal = widget->palette();
    if (look.back) {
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

Button::Button(QWidget* parent, const QColor& face) : QPushButton(parent), face_(face) {
    setAutoDefault(false);
}

void Button::setFace(const QColor& face) {
    face_ = face;
    update();
}

void Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown() || isChecked();
    p.fillRect(r, face_);
    // A raised bevel, sunk while pressed.
    const QColor light = down ? QColor(64, 64, 64) : QColor(Qt::white);
    const QColor dark = down ? QColor(Qt::white) : QColor(64, 64, 64);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
    QRect textRect = r.adjusted(2, 1, -2, -1);
    if (down) textRect.translate(1, 1);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QPen dotted(Qt::black);
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::setBorder(bool on) {
    border_ = on;
    setContentsMargins(on ? 1 : 0, on ? 1 : 0, on ? 1 : 0, on ? 1 : 0);
    update();
}

namespace {
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

QString withoutTrailingBlanks(QString line) {
    while (!line.isEmpty() && isBlank(line.back())) line.chop(1);
    return line;
}
}  // namespace

void Label::setBreakAtBlanks(bool on) {
    breakAtBlanks_ = on;
    update();
}

bool Label::breaksAtBlanks() const {
    return breakAtBlanks_.value_or(std::any_of(text().cbegin(), text().cend(), isBlank));
}

QStringList linesAtBlanks(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    int i = 0;
    while (i < text.size()) {
        int end = i;
        while (end < text.size() && !isBlank(text[end])) ++end;
        QString word = text.mid(i, end - i);
        while (end < text.size() && isBlank(text[end])) ++end;
        const QString blanks = text.mid(i + word.size(), end - i - word.size());
        i = end;
        if (!line.isEmpty() && metrics.horizontalAdvance(line + word) <= width) {
            line += word + blanks;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line.clear();
        // A word wider than the whole box breaks between its characters.
        while (metrics.horizontalAdvance(word) > width && word.size() > 1) {
            int fit = 1;
            while (fit < word.size() && metrics.horizontalAdvance(word.left(fit + 1)) <= width) ++fit;
            lines << word.left(fit);
            word = word.mid(fit);
        }
        line = word + blanks;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

namespace {
// Breaking a text measures it again and again; a window shows the same few texts in the same boxes each
// time it is drawn or opened, so the breaks are kept by text, font and width.
QStringList cachedLinesAtBlanks(const QString& text, const QFont& font, int width) {
    static QHash<QString, QStringList> kept;
    const QFontMetrics metrics(font);
    // The measures stand for the screen the font is drawn at, which its key does not name.
    const QString key =
        u"%1\n%2 %3 %4\n"_s.arg(font.key()).arg(metrics.height()).arg(metrics.averageCharWidth()).arg(width) +
        text;
    if (const auto found = kept.constFind(key); found != kept.cend()) return *found;
    if (kept.size() >= 1024) kept.clear();
    const QStringList lines = linesAtBlanks(text, metrics, width);
    kept.insert(key, lines);
    return lines;
}
}  // namespace

namespace {
// How far below the top the last of n lines inks: a line's full descent is mostly empty, so the glyphs
// end at the baseline plus the deepest descent of the text's own glyphs.
int inkHeight(const QFontMetrics& metrics, const QString& text, qsizetype lines, int step) {
    return int(lines - 1) * step + metrics.ascent() + std::max(0, metrics.tightBoundingRect(text).bottom());
}
}  // namespace

Label::Layout Label::layout() const {
    const QRect box = contentsRect();
    const QString shown = text();
    const QFont design = font();
    const bool atBlanks = breaksAtBlanks();
    if (!atBlanks) {
        // Qt's own layout, as long as the text fits in it; it rounds each line up to whole pixels.
        const QFontMetrics metrics(design);
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000),
                                                  static_cast<int>(alignment()) | Qt::TextWordWrap, shown);
        const qsizetype lines = std::max(1, needed.height() / std::max(1, metrics.lineSpacing()));
        if (shown.isEmpty() || inkHeight(metrics, shown, lines, needed.height() / int(lines)) <= box.height())
            return {design, metrics.lineSpacing(), {}};
    }
    // The design size first; then lines closed up to the font's height; then the font a little smaller,
    // down to three quarters of the design, which the text then takes as it comes.
    Layout fitted;
    for (double points = design.pointSizeF(); points >= design.pointSizeF() * 0.75 - 0.01; points -= 0.25) {
        QFont f = design;
        f.setPointSizeF(points);
        const QFontMetrics metrics(f);
        const QStringList lines = cachedLinesAtBlanks(shown, f, box.width());
        // Only the design size is tried with the font's own line spacing.
        for (int pass = points == design.pointSizeF() ? 0 : 1; pass < 2; ++pass) {
            const int step = pass == 0 ? metrics.lineSpacing() : metrics.height();
            fitted = {f, step, lines};
            if (inkHeight(metrics, shown, lines.size(), step) <= box.height()) return fitted;
        }
    }
    return fitted;
}

void Label::paintEvent(QPaintEvent* event) {
    const Layout shown = layout();
    if (shown.lines.isEmpty()) {
        QLabel::paintEvent(event);
    } else {
        QPainter p(this);
        p.setFont(shown.font);
        p.setPen(palette().color(QPalette::WindowText));
        const QRect box = contentsRect();
        const QFontMetrics metrics(shown.font);
        int y = box.top();
        for (qsizetype n = 0; n < shown.lines.size(); ++n) {
            // The blanks that ended a broken line take no room in its alignment.
            const QString line =
                n + 1 < shown.lines.size() ? withoutTrailingBlanks(shown.lines[n]) : shown.lines[n];
            p.drawText(QRect(box.left(), y, box.width(), metrics.height()),
                       static_cast<int>((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                                        Qt::TextSingleLine),
                       line);
            y += shown.lineStep;
        }
    }
    if (border_) {
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit clicked();
}

TextBox::TextBox(QWidget* parent, bool multiLine) : QPlainTextEdit(parent), multiLine_(multiLine) {
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    document()->setDocumentMargin(1);
}

void TextBox::setText(const QString& text) {
    setPlainText(text);
    // A box lower than its line keeps the scroll of the pupil's last entry; what the program writes must
    // show from its first line.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void TextBox::setAlignment(Qt::Alignment align) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(align);
    document()->setDefaultTextOption(option);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!multiLine_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

// Qt 6.4.2 crashes inside its own insertion when a paste brings no text (an empty X11 clipboard, or one
// holding only an image), so only text ever reaches the box, and nothing else of the paste is kept.
void TextBox::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    QString pasted = source->text();
    if (!multiLine_) pasted.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QString());
    insertPlainText(pasted);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    // A click is the left button's; the others only edit or open the context menu.
    if (event->button() == Qt::LeftButton) emit clicked();
}

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(Kind kind) {
    kind_ = kind;
    update();
}
void Shape::setFill(std::optional<QColor> fill) {
    fill_ = fill;
    update();
}
void Shape::setBorderColour(std::optional<QColor> border) {
    border_ = border;
    update();
}
void Shape::setBorderWidth(int pixels) {
    borderWidth_ = pixels;
    update();
}
void Shape::setPlace(const Twips& place) {
    place_ = place;
    setGeometry(toPixels(place));
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle && kind_ != Kind::Square);
    QRectF box = rect();
    if (kind_ == Kind::Circle || kind_ == Kind::Square || kind_ == Kind::RoundedSquare) {
        const qreal side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    const qreal inset = border_ ? borderWidth_ / 2.0 : 0.0;
    box.adjust(inset, inset, -inset, -inset);
    if (border_) {
        QPen pen(*border_);
        pen.setWidth(borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill_ ? QBrush(*fill_) : QBrush(Qt::NoBrush));
    switch (kind_) {
        case Kind::Rectangle:
        case Kind::Square:
            p.drawRect(box);
            break;
        case Kind::Oval:
        case Kind::Circle:
            p.drawEllipse(box);
            break;
        case Kind::RoundedRectangle:
        case Kind::RoundedSquare: {
            const qreal radius = std::min(box.width(), box.height()) / 6.0;
            p.drawRoundedRect(box, radius, radius);
            break;
        }
    }
}

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& colour, int widthPixels)
    : QWidget(parent), colour_(colour), width_(widthPixels) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a = toPixels(x1, y1);
    const QPoint b = toPixels(x2, y2);
    const int pad = widthPixels;
    const QRect bounds = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(bounds);
    from_ = a - bounds.topLeft();
    to_ = b - bounds.topLeft();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(colour_);
    pen.setWidth(width_);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from_, to_);
}

Picture::Picture(QWidget* parent, const QString& resource, bool stretch) : QLabel(parent) {
    setPixmap(QPixmap(resource));
    setScaledContents(stretch);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    const QPoint at = event->position().toPoint();
    if (rect().contains(at)) emit clicked(at);
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt would take it for a press; its release then makes no second click.
    event->accept();
}

Button* button(QWidget* parent, const QString& name, const QString& caption, const Twips& place,
               const Look& look) {
    auto* b = new Button(parent, look.back.value_or(rgb(0xC0C0FF)));
    b->setObjectName(name);
    b->setText(caption);
    b->setFont(look.qfont());
    if (look.ink) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, *look.ink);
        b->setPalette(pal);
    }
    b->setGeometry(toPixels(place));
    return b;
}

Label* label(QWidget* parent, const QString& name, const Twips& place, const Look& look,
             const QString& text) {
    auto* l = new Label(parent);
    l->setObjectName(name);
    applyLook(l, look);
    l->setBorder(look.border);
    l->setAlignment(look.align);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setGeometry(toPixels(place));
    return l;
}

TextBox* textBox(QWidget* parent, const QString& name, const Twips& place, const Look& look, bool multiLine) {
    auto* t = new TextBox(parent, multiLine);
    t->setObjectName(name);
    Look boxLook = look;
    if (!boxLook.back)
        boxLook.back = QApplication::palette().color(QPalette::Base);  // the system's window colour
    applyLook(t, boxLook);
    t->setAutoFillBackground(false);
    t->setAlignment(look.align & Qt::AlignHorizontal_Mask);
    t->setGeometry(toPixels(place));
    return t;
}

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

Shape* shape(QWidget* parent, const QString& name, Shape::Kind kind, const Twips& place,
             std::optional<QColor> fill, std::optional<QColor> border) {
    auto* s = new Shape(parent, kind);
    s->setObjectName(name);
    s->setFill(fill);
    s->setBorderColour(border);
    s->setPlace(place);
    return s;
}

Line* line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, const QColor& colour,
           int widthPixels) {
    auto* l = new Line(parent, x1, y1, x2, y2, colour, widthPixels);
    l->setObjectName(name);
    return l;
}

Picture* picture(QWidget* parent, const QString& name, const QString& resource, const Twips& place,
                 bool stretch) {
    auto* p = new Picture(parent, resource, stretch);
    p->setObjectName(name);
    p->setGeometry(toPixels(place));
    return p;
}

void fitToText(QLabel* label, int minWidthTwips, std::optional<int> fixedHeightTwips) {
    const QFontMetrics metrics(label->font());
    const QMargins margins = label->contentsMargins();
    const QRect textRect =
        metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, label->text());
    const int width =
        std::max(twipsToPixels(minWidthTwips), textRect.width() + margins.left() + margins.right() + 2);
    const int height = fixedHeightTwips ? twipsToPixels(*fixedHeightTwips)
                                        : textRect.height() + margins.top() + margins.bottom();
    label->resize(width, height);
}

void raiseInputs(QWidget* window) {
    // raise() reorders the children, so walk a copy: walking the live list skips the next control.
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w) continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
            qobject_cast<QGroupBox*>(w) || w->inherits("QLineEdit"))
            w->raise();
    }
}

void stackFrontFirst(QWidget* window, const std::vector<QWidget*>& frontFirst) {
    for (auto it = frontFirst.rbegin(); it != frontFirst.rend(); ++it) (*it)->raise();
    raiseInputs(window);
}

void stackFrontFirst(QWidget* window, std::initializer_list<QWidget*> frontFirst) {
    stackFrontFirst(window, std::vector<QWidget*>(frontFirst));
}

void bringToFront(QWidget* window) {
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (window->isVisible()) {
        window->raise();
    } else {
        window->show();
    }
    window->activateWindow();
}

void setClientArea(QWidget* window, int widthTwips, int heightTwips) {
    window->resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

}  // namespace kit

#include "label.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kit {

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
// How far below the top the last of n lines inks: a line's full descent is mostly empty, so the glyphs
// end at the baseline plus the deepest descent of the text's own glyphs.
int inkHeight(const QFontMetrics& metrics, int inkBelowBaseline, qsizetype lines, int step) {
    return int(lines - 1) * step + metrics.ascent() + inkBelowBaseline;
}

int inkBelowBaseline(const QFontMetrics& metrics, const QString& text) {
    return std::max(0, metrics.tightBoundingRect(text).bottom());
}

Label::Fit fitText(const Label::FitInputs& in) {
    const QFont& design = in.font;
    const int width = in.box.width();
    if (!in.atBlanks) {
        // Qt's own layout, as long as the text fits in it; it rounds each line up to whole pixels.
        const QFontMetrics metrics(design);
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, 100000),
                                                  static_cast<int>(in.alignment) | Qt::TextWordWrap, in.text);
        const qsizetype lines = std::max(1, needed.height() / std::max(1, metrics.lineSpacing()));
        if (in.text.isEmpty() || inkHeight(metrics, inkBelowBaseline(metrics, in.text), lines,
                                           needed.height() / int(lines)) <= in.box.height())
            return {design, metrics.lineSpacing(), {}};
    }
    // The design size first; then lines closed up to the font's height; then the font a little smaller,
    // down to three quarters of the design, which the text then takes as it comes.
    Label::Fit fitted;
    for (double points = design.pointSizeF(); points >= design.pointSizeF() * 0.75 - 0.01; points -= 0.25) {
        QFont f = design;
        f.setPointSizeF(points);
        const QFontMetrics metrics(f);
        const QStringList lines = linesAtBlanks(in.text, metrics, width);
        const int below = inkBelowBaseline(metrics, in.text);
        // Only the design size is tried with the font's own line spacing.
        for (int pass = points == design.pointSizeF() ? 0 : 1; pass < 2; ++pass) {
            const int step = pass == 0 ? metrics.lineSpacing() : metrics.height();
            fitted = {f, step, lines};
            if (inkHeight(metrics, below, lines.size(), step) <= in.box.height()) return fitted;
        }
    }
    return fitted;
}

// A window shows the same texts in the same labels each time it is opened, and a sheet the same few
// numbers on every start, so fits are kept by what they depend on: each is measured once.
struct FitKey {
    Label::FitInputs inputs;
    // The measures stand for the screen the font is drawn at, which the font itself does not name.
    int height;
    int averageWidth;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.inputs.text, key.inputs.font, key.inputs.box.width(), key.inputs.box.height(),
                      key.inputs.alignment.toInt(), key.inputs.atBlanks, key.height, key.averageWidth);
}

Label::Fit keptFit(const Label::FitInputs& inputs) {
    static QHash<FitKey, Label::Fit> kept;
    const QFontMetrics metrics(inputs.font);
    const FitKey key{inputs, metrics.height(), metrics.averageCharWidth()};
    if (const auto found = kept.constFind(key); found != kept.cend()) return *found;
    if (kept.size() >= 1024) kept.clear();
    return *kept.insert(key, fitText(inputs));
}
}  // namespace

const Label::Fit& Label::fit() const {
    FitInputs inputs{text(), font(), contentsRect().size(), alignment(), breaksAtBlanks()};
    if (fittedFor_ != inputs) {
        fit_ = keptFit(inputs);
        fittedFor_ = std::move(inputs);
    }
    return fit_;
}

void Label::paintEvent(QPaintEvent* event) {
    const Fit& shown = fit();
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

}  // namespace kit

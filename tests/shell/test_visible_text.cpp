#include <QAbstractButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>

#include "calculation_sheet.h"
#include "kit.h"
#include "numbers.h"
#include "startup.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

kit::TextBox* gridBox(QWidget* window, int row, int column) {
    return control<kit::TextBox>(window, u"Text%1_%2"_s.arg(row + 1).arg(column));
}

// How many pixels of the box show the given colour, as the pupil sees the box.
int pixelsOf(QWidget* box, const QColor& colour) {
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// The font a text is drawn in: the kit may step a text's font down to fit its control.
QFont shownFont(const QWidget* control) {
    const QVariant fitted = control->property("shownFont");
    return fitted.isValid() ? fitted.value<QFont>() : control->font();
}

bool hasBlank(const QString& text) {
    return text.contains(u' ') || text.contains(QChar(0x3000));
}

// How far below its top a text of n lines inks, lines `step` apart: the last line's glyphs end at the
// baseline plus the deepest descent of the text's glyphs (a line's full descent is mostly empty).
int inkBottom(const QFontMetrics& metrics, const QString& text, qsizetype lines, int step) {
    return int(lines - 1) * step + metrics.ascent() + std::max(0, metrics.tightBoundingRect(text).bottom());
}

QString withoutEndBlanks(QString line) {
    while (!line.isEmpty() && hasBlank(line.right(1))) line.chop(1);
    return line;
}

// Lays out a label's text as it is drawn and says what does not fit inside it.
QString labelMisfit(const QLabel* label) {
    const QString text = label->text();
    const QRect box = label->contentsRect();
    const QFont font = shownFont(label);
    const QFontMetrics metrics(font);
    if (font.pointSizeF() < label->font().pointSizeF() * 0.75) return u"font stepped down too far"_s;
    const auto* kitLabel = qobject_cast<const kit::Label*>(label);
    if (!kitLabel || !kitLabel->breaksAtBlanks()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000),
                                                  int(label->alignment()) | Qt::TextWordWrap, text);
        // Qt's layout rounds each line up to whole pixels, so its lines stand a little further apart.
        const qsizetype lines = std::max(1, needed.height() / metrics.lineSpacing());
        const int pitch = needed.height() / int(lines);
        if (needed.width() > box.width())
            return u"%1 px wide in %2 px"_s.arg(needed.width()).arg(box.width());
        if (inkBottom(metrics, text, lines, pitch) > box.height())
            return u"%1 lines need %2 px in %3 px"_s.arg(lines)
                .arg(inkBottom(metrics, text, lines, pitch))
                .arg(box.height());
        // Qt breaks Japanese between any two characters, also inside a phrase.
        if (lines > 1 && hasBlank(text.trimmed())) return u"a text with blanks wraps inside its phrases"_s;
        return {};
    }
    const QStringList lines = kit::linesAtBlanks(text, metrics, box.width());
    const QVariant step = label->property("lineStep");
    const int lineStep = step.isValid() ? step.toInt() : metrics.lineSpacing();
    if (inkBottom(metrics, text, lines.size(), lineStep) > box.height())
        return u"%1 lines need %2 px in %3 px"_s.arg(lines.size())
            .arg(inkBottom(metrics, text, lines.size(), lineStep))
            .arg(box.height());
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString shown = withoutEndBlanks(lines[n]);
        if (metrics.horizontalAdvance(shown) > box.width())
            return u"line \"%1\" is %2 px wide in %3 px"_s.arg(shown)
                .arg(metrics.horizontalAdvance(shown))
                .arg(box.width());
        // A break inside a phrase is right only where the phrase alone is wider than the label.
        if (n + 1 < lines.size() && !hasBlank(lines[n].right(1))) {
            const QString phrase = lines[n].section(QRegularExpression(u"[ \u3000]"_s), -1) +
                                   lines[n + 1].section(QRegularExpression(u"[ \u3000]"_s), 0, 0);
            if (metrics.horizontalAdvance(phrase) <= box.width())
                return u"the phrase \"%1\" is split across lines"_s.arg(phrase);
        }
    }
    return {};
}

// An option's round indicator and caption line, as the style places them.
QString optionMisfit(QRadioButton* option) {
    QStyleOptionButton styleOption;
    styleOption.initFrom(option);
    styleOption.text = option->text();
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
    if (!option->rect().contains(indicator))
        return u"indicator %1x%2 at %3 outside %4x%5"_s.arg(indicator.width())
            .arg(indicator.height())
            .arg(indicator.top())
            .arg(option->width())
            .arg(option->height());
    const QRect contents =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
    const QFontMetrics metrics(shownFont(option));
    if (option->inherits("WrappedOption")) return {};
    if (metrics.horizontalAdvance(option->text()) > contents.width())
        return u"caption %1 px wide in %2 px"_s.arg(metrics.horizontalAdvance(option->text()))
            .arg(contents.width());
    // The caption is centred on the option's height; its ink must stay inside (the tight rectangle has a
    // pixel of margin on each side).
    const QRect ink = metrics.tightBoundingRect(option->text());
    const int baseline = contents.top() + (contents.height() - metrics.height()) / 2 + metrics.ascent();
    if (baseline + ink.top() < -1 || baseline + ink.bottom() > option->height())
        return u"caption ink %1..%2 outside 0..%3"_s.arg(baseline + ink.top())
            .arg(baseline + ink.bottom())
            .arg(option->height());
    return {};
}

QString buttonMisfit(QAbstractButton* button) {
    const QRect box = button->rect().adjusted(2, 1, -2, -1);
    const QFontMetrics metrics(button->font());
    const QRect needed = metrics.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, button->text());
    const qsizetype lines = std::max(1, needed.height() / metrics.lineSpacing());
    const int top = needed.top() + inkBottom(metrics, button->text(), lines, needed.height() / int(lines));
    if (needed.left() < box.left() || needed.right() > box.right() || top > box.bottom() + 1)
        return u"caption needs %1x%2 in %3x%4"_s.arg(needed.width())
            .arg(top - needed.top())
            .arg(box.width())
            .arg(box.height());
    return {};
}

// Every shown label, option and button of the window whose text does not fit, once each.
void collectMisfits(QWidget* window, QStringList& misfits) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) continue;
        QString misfit;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !qobject_cast<kit::Picture*>(widget)) {
            text = label->text();
            if (!text.isEmpty()) misfit = labelMisfit(label);
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            text = option->text();
            misfit = optionMisfit(option);
        } else if (auto* button = qobject_cast<kit::Button*>(widget)) {
            text = button->text();
            misfit = buttonMisfit(button);
        }
        if (misfit.isEmpty()) continue;
        const QString line =
            u"%1 %2 \"%3\": %4"_s.arg(window->objectName(), widget->objectName(), text, misfit);
        if (!misfits.contains(line)) misfits << line;
    }
}

QAbstractButton* buttonCaptioned(QWidget* window, const QString& caption) {
    for (auto* button : window->findChildren<QAbstractButton*>())
        if (button->text() == caption && button->isVisible() && button->isEnabled()) return button;
    return nullptr;
}

}  // namespace

// What a pupil must read is on the screen: corrections in scrolled boxes, and every text whole inside its
// control.
class VisibleText : public QObject {
    Q_OBJECT
private slots:
    // Entries that wrap or end in a new line scroll the low grid boxes; the correction must still show.
    void correctionInScrolledBoxShowsFromItsFirstLine_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("enter");
        QTest::newRow("answer with a counter word that wraps") << u"18こ"_s << false;
        QTest::newRow("number wider than the box") << u"123456"_s << false;
        QTest::newRow("answer and Enter") << u"4"_s << true;
    }
    void correctionInScrolledBoxShowsFromItsFirstLine() {
        QFETCH(QString, entry);
        QFETCH(bool, enter);
        Program program;
        auto* form = qobject_cast<Form7*>(program.launch(5));
        QVERIFY(form);
        click(form->Command1);
        // The last box whose answer the entry misses, so that grading corrects it.
        kit::TextBox* box = nullptr;
        for (int i = 99; i >= 0 && !box; --i) {
            const int answer = textOf(form->Grid.Label1[static_cast<std::size_t>(i % 10)]).toInt() +
                               textOf(form->Grid.Label2[static_cast<std::size_t>(i / 10)]).toInt();
            if (answer != ReadEntry(entry)) box = gridBox(form, i / 10, i % 10);
        }
        QVERIFY(box);
        commitText(box, entry);
        if (enter) QTest::keyClick(box, Qt::Key_Return);
        box->grab();
        QVERIFY2(box->verticalScrollBar()->value() > 0, "the entry did not scroll the box");
        click(form->Command3);
        QCOMPARE(box->palette().color(QPalette::Text), kit::rgb(0xFF0000));
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY2(pixelsOf(box, kit::rgb(0xFF0000)) > 20, "the red correction is not on the screen");
        renderToPng(form, u"Form7_corrected_%1"_s.arg(
                              QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
    }

    // Every label, option and button of every window, in the states a pupil reaches: the opening, each
    // mode and level started, every question answered, every word problem shown, graded and full scores.
    void everyTextFitsItsControl() {
        Program program;
        program.random().continueWithStream(12);
        QStringList misfits;
        frmSplash* splash = program.registry().startUp();
        collectMisfits(splash, misfits);
        collectMisfits(program.registry().showLogOn(), misfits);
        Form1* menu = program.menu();
        collectMisfits(menu, misfits);
        for (int index = 0; index < 8; ++index) {
            QWidget* drill = program.launch(index);
            QVERIFY(drill);
            collectMisfits(drill, misfits);
            const auto press = [&](const QString& caption) {
                if (QAbstractButton* button = buttonCaptioned(drill, caption)) {
                    click(button);
                    collectMisfits(drill, misfits);
                    return true;
                }
                return false;
            };
            QList<QRadioButton*> options = drill->findChildren<QRadioButton*>();
            options.prepend(nullptr);  // the design selection
            for (QRadioButton* option : options) {
                if (option && !option->isVisible()) continue;
                if (option) click(option);
                collectMisfits(drill, misfits);
                press(u"スタート"_s);
                // Every box of the word problems shows its problem; each is then corrected.
                if (index == 6)
                    for (auto* box :
                         drill->findChildren<kit::TextBox*>(QRegularExpression(u"^Text\\d+_\\d$"_s))) {
                        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
                                          box->viewport()->rect().center());
                        collectMisfits(drill, misfits);
                    }
                // A game of ten: answer with a pad key or a count, then go on.
                for (int question = 0; question < 11; ++question) {
                    if (auto* box = drill->findChild<kit::TextBox*>(u"Text2"_s); box && box->isVisible())
                        commitText(box, u"3"_s);
                    press(u"１"_s);
                    press(u"さいてん"_s);
                    if (!press(u"つぎへ"_s)) break;
                }
                // A second grading finds every correction right: the full score.
                press(u"さいてん"_s);
            }
            renderToPng(drill, drill->objectName() + u"_walked"_s);
            QAbstractButton* quit = buttonCaptioned(drill, u"やめる"_s);
            click(quit ? quit : buttonCaptioned(drill, u"おわり"_s));
            settle();
        }
        for (const QString& misfit : misfits) qWarning("%s", qPrintable(misfit));
        QVERIFY2(misfits.isEmpty(), "texts do not fit their controls; see the warnings above");
    }
};

MIRUKADO_TEST_MAIN(VisibleText)
#include "test_visible_text.moc"

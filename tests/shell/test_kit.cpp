/*
 * Checks how the kit breaks a text into lines at its blanks, and which font and line step it picks
 * to fit a text to its control. The line tests compare kit::linesAtBlanks with expected lists,
 * first in boxes measured from sample texts, then in a label of the main menu. The fitting tests
 * build a control in a start state, draw it, change it to a row's state and compare it with a
 * second control built in that state. Fitting carries the states from the data functions into the
 * tests.
 */
#include <QImage>
#include <QTest>

#include "kit.h"
#include "main_menu.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A label's or option's state before a change, and the change: a control built afresh in the changed
// state shows what the changed one must show.
struct Fitting {
    QString text;
    double points;
    QSize size;
};

const Fitting kLabelStart{u"かず あそび"_s, 9, {120, 20}};
const Fitting kOptionStart{u"レベル１"_s, 12, {90, 12}};

QImage imageOf(QWidget* control) {
    return control->grab().toImage();
}

}  // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace that holds Fitting.
Q_DECLARE_METATYPE(Fitting)

// Line breaking at blanks, as the menu's texts lay out their lines; fitting texts to their controls.
class Kit : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the function with the _data suffix first and then runs the test of the same
    // name once for each row.
    void linesAtBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fits");  // the box is as wide as this text
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits on one line")
            << u"かず あそび"_s << u"かず あそび"_s << QStringList{u"かず あそび"_s};
        // The box has room for four characters of the second word, yet the whole word moves down.
        // The run of blanks stays at the end of the first line.
        QTest::newRow("breaks at the blank run, not inside the next word")
            << u"ばいのかず     はんぶんのかず"_s << u"ばいのかず     はんぶん"_s
            << QStringList{u"ばいのかず     "_s, u"はんぶんのかず"_s};
        QTest::newRow("ideographic space is a blank")
            << u"画面を　つぎに　すすみます"_s << u"画面を　つぎに　すす"_s
            << QStringList{u"画面を　つぎに　"_s, u"すすみます"_s};
        QTest::newRow("leading blank stays")
            << u" いろの ちがう"_s << u" いろの ちが"_s << QStringList{u" いろの "_s, u"ちがう"_s};
        // The box holds three characters, so the five-character word is cut after あいう. Its rest
        // keeps the blank, and かき starts a line of its own.
        QTest::newRow("word wider than the box breaks where it must")
            << u"あいうえお かき"_s << u"あいう"_s << QStringList{u"あいう"_s, u"えお "_s, u"かき"_s};
        // An empty text gives one empty line, not an empty list.
        QTest::newRow("empty") << QString() << u"あ"_s << QStringList{QString()};
    }
    void linesAtBlanks() {
        QFETCH(QString, text);
        QFETCH(QString, fits);
        QFETCH(QStringList, lines);
        const QFontMetrics metrics(kit::font(kit::Family::Gothic, 9, true));
        // The width is measured with the same metrics that break the text, so the rows hold no
        // pixel numbers that depend on the font.
        QCOMPARE(kit::linesAtBlanks(text, metrics, metrics.horizontalAdvance(fits)), lines);
    }

    // The two-line title of the last menu row puts each half on its own line.
    void menuTitleBreaksAtItsBlanks() {
        Program program;
        kit::Label* title = program.menu()->Label2[7];
        QVERIFY(title->breaksAtBlanks());
        QCOMPARE(
            kit::linesAtBlanks(title->text(), QFontMetrics(title->font()), title->contentsRect().width()),
            (QStringList{u"ばいのかず     "_s, u"はんぶんのかず"_s}));
    }

    // A label is fitted once for its text, font and size, and again whenever one of them changes.
    void labelFitFollowsItsChanges_data() {
        // Each row differs from kLabelStart in one field, so a change that fails to bring a new
        // fit can be told by its row.
        QTest::addColumn<Fitting>("changed");
        QTest::newRow("a longer text")
            << Fitting{u"レベル１、  いろ、 かたちの ちがう ずけいの かずあて ゲーム"_s, kLabelStart.points,
                       kLabelStart.size};
        QTest::newRow("a larger font") << Fitting{kLabelStart.text, 16, kLabelStart.size};
        QTest::newRow("a narrower label") << Fitting{kLabelStart.text, kLabelStart.points, {50, 20}};
    }
    void labelFitFollowsItsChanges() {
        QFETCH(Fitting, changed);
        QWidget window;
        const auto build = [&](const Fitting& state) {
            kit::Label* label = kit::label(&window, u"Label1"_s, {0, 0, 1500, 300},
                                           kit::Look::transparent().gothic(state.points), state.text);
            // Replaces the size from the rectangle above, so that both labels get their size from
            // the state alone.
            label->resize(state.size);
            return label;
        };
        kit::Label* label = build(kLabelStart);
        // The start state is drawn and its fit read before anything changes. A fit wrongly kept
        // from it would then show in the comparisons below.
        const QImage before = imageOf(label);
        const QFont fontBefore = label->shownFont();
        const int stepBefore = label->lineStep();
        label->setText(changed.text);
        label->setFont(kit::font(kit::Family::Gothic, changed.points, true));
        label->resize(changed.size);
        kit::Label* fresh = build(changed);
        // Guards the test itself: if the change made no visible difference, a label that ignored
        // it would pass too.
        QVERIFY2(imageOf(fresh) != before, "the change should show");
        // Either value may differ: a new fit can change the font, the line step or both.
        QVERIFY2(fresh->shownFont() != fontBefore || fresh->lineStep() != stepBefore,
                 "the change should need another fit");
        QCOMPARE(label->shownFont(), fresh->shownFont());
        QCOMPARE(label->lineStep(), fresh->lineStep());
        QCOMPARE(imageOf(label), imageOf(fresh));
    }

    // An option's caption font likewise follows its caption, font and size.
    void optionFitFollowsItsChanges_data() {
        QTest::addColumn<Fitting>("changed");
        // The Latin letters g, j, p and q reach below the baseline, so this caption needs more
        // height at the same font size.
        QTest::newRow("a caption that inks lower")
            << Fitting{u"gjpq（ぎゃく）"_s, kOptionStart.points, kOptionStart.size};
        QTest::newRow("a larger font") << Fitting{kOptionStart.text, 14, kOptionStart.size};
        QTest::newRow("a lower option") << Fitting{kOptionStart.text, kOptionStart.points, {90, 10}};
    }
    void optionFitFollowsItsChanges() {
        QFETCH(Fitting, changed);
        QWidget window;
        const auto build = [&](const Fitting& state) {
            QRadioButton* option = kit::option(&window, u"Option1"_s, state.text, {0, 0, 1350, 270},
                                               kit::Look::opaque(0xFFFFFF).gothic(state.points, false));
            option->resize(state.size);
            return option;
        };
        QRadioButton* option = build(kOptionStart);
        const QImage before = imageOf(option);
        // The pointer is a plain QRadioButton, so the fitted font is read as a property by name.
        // Were the property absent, both reads would give a default font and the check that they
        // differ would fail.
        const QFont fontBefore = option->property("shownFont").value<QFont>();
        option->setText(changed.text);
        option->setFont(kit::font(kit::Family::Gothic, changed.points, false));
        option->resize(changed.size);
        QRadioButton* fresh = build(changed);
        const QFont fitted = fresh->property("shownFont").value<QFont>();
        // Makes sure the row really needs a smaller font: the 14-point row, for example, must come
        // out below 14 points in an option 12 pixels high.
        QVERIFY2(fitted.pointSizeF() < changed.points, "the changed caption should be drawn smaller");
        QVERIFY2(fitted != fontBefore, "the change should need another fit");
        QCOMPARE(option->property("shownFont").value<QFont>(), fitted);
        QCOMPARE(imageOf(option), imageOf(fresh));
    }
};

MIRUKADO_TEST_MAIN(Kit)
#include "test_kit.moc"

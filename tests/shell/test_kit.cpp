/*
 * Checks how kit::linesAtBlanks splits a text into lines for a given pixel width, first on sample
 * texts, then on the title in the menu's last row with that label's own font and width. The
 * expected pieces keep their blanks, so joined together they give the text back.
 */
#include <QTest>

#include "kit.h"
#include "main_menu.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

// Line breaking at blanks, as the menu's texts lay out their lines.
class Kit : public QObject {
    Q_OBJECT
private slots:
    void linesAtBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fits");  // the box is as wide as this text
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits on one line")
            << u"かず あそび"_s << u"かず あそび"_s << QStringList{u"かず あそび"_s};
        QTest::newRow("breaks at the blank run, not inside the next word")
            << u"ばいのかず     はんぶんのかず"_s << u"ばいのかず     はんぶん"_s
            << QStringList{u"ばいのかず     "_s, u"はんぶんのかず"_s};
        QTest::newRow("ideographic space is a blank")
            << u"画面を　つぎに　すすみます"_s << u"画面を　つぎに　すす"_s
            << QStringList{u"画面を　つぎに　"_s, u"すすみます"_s};
        QTest::newRow("leading blank stays")
            << u" いろの ちがう"_s << u" いろの ちが"_s << QStringList{u" いろの "_s, u"ちがう"_s};
        // Three characters fit, so the first word splits after あいう; its rest keeps the blank
        // behind it, and かき no longer fits beside them.
        QTest::newRow("word wider than the box breaks where it must")
            << u"あいうえお かき"_s << u"あいう"_s << QStringList{u"あいう"_s, u"えお "_s, u"かき"_s};
        // An empty text still makes one line, an empty one, and not an empty list.
        QTest::newRow("empty") << QString() << u"あ"_s << QStringList{QString()};
    }
    void linesAtBlanks() {
        QFETCH(QString, text);
        QFETCH(QString, fits);
        QFETCH(QStringList, lines);
        const QFontMetrics metrics(kit::font(kit::Family::Gothic, 9, true));
        // Measuring a sample text gives the width, so no row depends on the pixel sizes of one
        // font.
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
};

MIRUKADO_TEST_MAIN(Kit)
#include "test_kit.moc"

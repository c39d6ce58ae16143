#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "addition_sheet.h"
#include "drill_frame.h"
#include "elapsed_counter.h"
#include "main_menu.h"
#include "startup.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

// The main menu and the frame every drill window shares, driven through the real menu.
class MenuAndFrame : public QObject {
    Q_OBJECT
private slots:
    void menuDesign() {
        Program program;
        Form1* menu = program.menu();
        QCOMPARE(menu->windowTitle(), u"Tokel   ミルカド"_s);
        QCOMPARE(menu->size(), QSize(571, 471));
        QCOMPARE(menu->Label2[6]->text(), u"百ますおうよう"_s);
        QCOMPARE(menu->Label2[7]->text(), u"ばいのかず     はんぶんのかず"_s);
        QCOMPARE(menu->Label4[7]->x(), 160);
        QCOMPARE(menu->Label4[0]->x(), 168);
        QCOMPARE(menu->Label4[1]->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xC0));
        for (int i = 0; i < 8; ++i) QCOMPARE(menu->Command1[static_cast<std::size_t>(i)]->text(), u"スタート"_s);
        QCOMPARE(menu->Command2->text(), u"いんさつ"_s);
        QCOMPARE(menu->Command3->text(), u"やめる"_s);
        QCOMPARE(menu->Command3->geometry(), QRect(488, 408, 57, 25));
    }

    void launchButtonsOpenTheirWindows_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("quitName");
        QTest::addColumn<QString>("quitCaption");
        QTest::addColumn<QString>("printName");
        QTest::addColumn<QSize>("client");
        QTest::newRow("0 number play") << 0 << u"Form2"_s << u"Tokel  １ねんせい の  かずあそび"_s
                                       << u"いちねんせい の かずあそび"_s << u"Command3"_s << u"やめる"_s
                                       << u"Command6"_s << QSize(591, 549);
        QTest::newRow("1 figures") << 1 << u"Form3"_s << u"１ねんせい の ずすう"_s << QString() << u"Command3"_s
                                   << u"やめる"_s << u"Command5"_s << QSize(607, 535);
        QTest::newRow("2 addition") << 2 << u"Form4"_s << u"Tokel  １年生の たしざん"_s
                                    << u"いちねんせい の たしざん"_s << u"Command2"_s << u"やめる"_s << u"Command5"_s
                                    << QSize(615, 540);
        QTest::newRow("3 subtraction") << 3 << u"Form5"_s << u"Tokel １ねんせい の ひきざん"_s
                                       << u"いちねんせい の ひきざん"_s << u"Command2"_s << u"やめる"_s
                                       << u"Command5"_s << QSize(611, 533);
        QTest::newRow("4 elevator") << 4 << u"Form6"_s << u"Tokel  エレベーターけいさん （１ねん、２ねんせい用）"_s
                                    << u"エレベーターたし算、ひき算"_s << u"Command2"_s << u"おわり"_s << u"Command5"_s
                                    << QSize(571, 489);
        QTest::newRow("5 hundred square") << 5 << u"Form7"_s << u"Tokel   １ねんせい  の 百ますゲーム"_s
                                          << u"いちねんせい の 百ますゲーム"_s << u"Command2"_s << u"やめる"_s
                                          << u"Command5"_s << QSize(596, 527);
        QTest::newRow("6 word problems") << 6 << u"Form8"_s << u"Tokel  １ねんせい  の  百ます  おうようもんだい"_s
                                         << u"いちねんせい の 百ます　おうよう もんだい"_s << u"Command2"_s
                                         << u"やめる"_s << u"Command5"_s << QSize(612, 563);
        QTest::newRow("7 doubling") << 7 << u"Form9"_s << u"Tokel  エレベーター  バイバイ、ハンハン  ゲーム"_s
                                    << u"バイバイ、ハンハン　ゲーム"_s << u"Command2"_s << u"おわり"_s << u"Command5"_s
                                    << QSize(651, 581);
    }
    void launchButtonsOpenTheirWindows() {
        QFETCH(int, index);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, quitName);
        QFETCH(QString, quitCaption);
        QFETCH(QString, printName);
        QFETCH(QSize, client);
        Program program;
        QWidget* drill = program.launch(index);
        QVERIFY(drill);
        QCOMPARE(drill->objectName(), form);
        QCOMPARE(drill->windowTitle(), caption);
        QCOMPARE(drill->size(), client);
        QVERIFY(drill->isVisible());
        QVERIFY(program.menu()->isVisible());
        QCOMPARE(drill->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
        auto* frame = qobject_cast<DrillWindow*>(drill);
        QVERIFY(frame);
        if (title.isEmpty()) {
            QVERIFY(!frame->TitleLabel);
        } else {
            QCOMPARE(frame->TitleLabel->text(), title);
        }
        QCOMPARE(textOf(control<QAbstractButton>(drill, quitName)), quitCaption);
        QCOMPARE(textOf(control<QAbstractButton>(drill, printName)), u"いんさつ"_s);
        const bool elevator = index == 4 || index == 7;
        QCOMPARE(frame->Label8->text(), index == 7 ? u"名前"_s : u"なまえ"_s);
        QCOMPARE(frame->Label7.at(elevator ? 2 : 0)->text(), index == 7 ? u"月"_s : u"がつ"_s);
        QCOMPARE(frame->Label7.at(1)->text(), index == 7 ? u"日"_s : u"にち"_s);
        QCOMPARE(frame->Image2 != nullptr, index >= 2);
        // The header rules are red and two pixels wide.
        for (const auto& [ruleIndex, rule] : frame->Line1) {
            Q_UNUSED(ruleIndex);
            QCOMPARE(rule->colour(), QColor(0xFF, 0, 0));
        }
        // A second press only brings it to the front, with what it shows untouched.
        commitText(frame->Text11[2], u"たろう"_s);
        QCOMPARE(program.launch(index), drill);
        QCOMPARE(frame->Text11[2]->text(), u"たろう"_s);
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == form) ++open;
        QCOMPARE(open, 1);
    }

    void multiLineHeaderBoxes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("dateMultiLine");
        QTest::addColumn<bool>("nameMultiLine");
        QTest::newRow("Form2") << 0 << false << false;
        QTest::newRow("Form4") << 2 << false << false;
        QTest::newRow("Form6") << 4 << true << true;
        QTest::newRow("Form7") << 5 << true << false;
        QTest::newRow("Form8") << 6 << true << false;
        QTest::newRow("Form9") << 7 << false << false;
    }
    void multiLineHeaderBoxes() {
        QFETCH(int, index);
        QFETCH(bool, dateMultiLine);
        QFETCH(bool, nameMultiLine);
        Program program;
        auto* frame = qobject_cast<DrillWindow*>(program.launch(index));
        QVERIFY(frame);
        for (int box = 0; box < 3; ++box) {
            kit::TextBox* t = frame->Text11[static_cast<std::size_t>(box)];
            t->setFocus();
            QTest::keyClicks(t, u"1"_s);
            QTest::keyClick(t, Qt::Key_Return);
            QTest::keyClicks(t, u"2"_s);
            const bool multi = box == 2 ? nameMultiLine : dateMultiLine;
            QCOMPARE(t->text(), multi ? u"1\n2"_s : u"12"_s);
        }
    }

    void headerTextsGoneAfterReopening() {
        Program program;
        auto* frame = qobject_cast<DrillWindow*>(program.launch(2));
        commitText(frame->Text11[0], u"１２"_s);
        commitText(frame->Text11[1], u"24"_s);
        program.quit(frame, "Command2");
        QVERIFY(!program.registry().drill(2));
        auto* again = qobject_cast<DrillWindow*>(program.launch(2));
        QVERIFY(again);
        QCOMPARE(again->Text11[0]->text(), QString());
        QCOMPARE(again->Text11[1]->text(), QString());
    }

    void variablesKeptAcrossReopening() {
        Program program;
        auto* first = qobject_cast<Form4*>(program.launch(2));
        Form4Variables* vars = &first->vars;
        vars->Clock.ElapsedSeconds = 42;
        program.quit(first, "Command2");
        auto* second = qobject_cast<Form4*>(program.launch(2));
        QCOMPARE(&second->vars, vars);
        QCOMPARE(second->vars.Clock.ElapsedSeconds, std::int16_t(42));
        // The load step stops the counter at once and the label stays empty.
        QVERIFY(!second->Counter->Timer1->isActive());
        QCOMPARE(second->Counter->Label4->text(), QString());
    }

    void quitButtonMidSheetReturnsToMenu() {
        Program program;
        Form1* menu = program.menu();
        auto* sheet = qobject_cast<Form4*>(program.launch(2));
        sheet->Counter->Restart();
        QPointer<QTimer> timer = sheet->Counter->Timer1;
        program.quit(sheet, "Command2");
        QVERIFY(timer.isNull());
        QVERIFY(!program.registry().drill(2));
        QCOMPARE(program.registry().mainMenu(), menu);
        QVERIFY(menu->isVisible());
    }

    void closeBoxOfDrillOpensNoMenu() {
        Program program;
        QPointer<Form1> menu = program.menu();
        QWidget* drill = program.launch(3);
        menu->close();
        settle();
        QVERIFY(menu.isNull());
        drill->close();
        settle();
        QVERIFY(!program.registry().drill(3));
        QVERIFY(!program.registry().mainMenu());
    }

    void quitButtonAfterMenuClosedOpensNewMenu() {
        Program program;
        QPointer<Form1> menu = program.menu();
        QWidget* drill = program.launch(5);
        menu->close();
        settle();
        QVERIFY(menu.isNull());
        QVERIFY(drill->isVisible());
        program.quit(drill, "Command2");
        Form1* fresh = program.registry().mainMenu();
        QVERIFY(fresh);
        QVERIFY(fresh->isVisible());
        QCOMPARE(fresh->Image2->pos(), QPoint(-31, 60));
    }

    void quitProgramClosesEverythingAtOnce() {
        Program program;
        bool ended = false;
        program.registry().setQuitAction([&ended] { ended = true; });
        Form1* menu = program.menu();
        program.registry().showLogOn()->hide();
        QList<QPointer<QWidget>> windows;
        for (int i = 0; i < 8; ++i) windows << program.launch(i);
        auto* sheet = qobject_cast<Form4*>(windows[2].data());
        sheet->Counter->Restart();
        click(menu->Command3);
        QVERIFY(ended);
        for (const auto& w : windows) QVERIFY(!w || !w->isVisible());
        QVERIFY(!sheet->Counter->Timer1->isActive());
        settle();
        for (const auto& w : windows) QVERIFY(w.isNull());
        QVERIFY(!program.registry().mainMenu());
        QVERIFY(!program.registry().logOn());
    }
};

MIRUKADO_TEST_MAIN(MenuAndFrame)
#include "test_menu_and_frame.moc"

/*
 * Builds a fresh Program in each test and drives it through the main menu: a launch button opens
 * one of eight drill windows, which is then compared with tables of places, fonts, texts and
 * colours. Most geometry is written in design units, 15 to a pixel, and goes through toPixels
 * before it is compared. The later tests follow windows through closing, quitting and reopening,
 * to show what dies with a window, what outlives it and when the menu comes back. Where a test
 * closes a window itself, settle() runs before the pointer to it is expected to be null.
 */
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
    // Spot checks of the menu in plain pixels, while menuRows goes through the rows in design
    // units. The two agree on the descriptions: the left edge of 2520 units is 168 pixels here,
    // and the 2400 units of the last row are 160.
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
        for (int i = 0; i < 8; ++i)
            QCOMPARE(menu->Command1[static_cast<std::size_t>(i)]->text(), u"スタート"_s);
        QCOMPARE(menu->Command2->text(), u"いんさつ"_s);
        QCOMPARE(menu->Command3->text(), u"やめる"_s);
        QCOMPARE(menu->Command3->geometry(), QRect(488, 408, 57, 25));
    }

    // One row for each launch button; Qt Test calls the test of the same name once per row, and
    // QFETCH finds a column by its name and type, so both functions have to change together. The
    // quit and print buttons are looked up by object name because the names differ between
    // windows: quitting is Command3 in Form2 and Form3 but Command2 in the others. An empty title
    // stands for a window without a title label.
    void launchButtonsOpenTheirWindows_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("quitName");
        QTest::addColumn<QString>("quitCaption");
        QTest::addColumn<QString>("printName");
        QTest::addColumn<QSize>("client");
        // Captions and titles are compared character by character, so the uneven runs of blanks
        // and the mix of half-width and full-width forms in these rows have to stay as they are.
        QTest::newRow("0 number play")
            << 0 << u"Form2"_s << u"Tokel  １ねんせい の  かずあそび"_s << u"いちねんせい の かずあそび"_s
            << u"Command3"_s << u"やめる"_s << u"Command6"_s << QSize(591, 549);
        QTest::newRow("1 figures") << 1 << u"Form3"_s << u"１ねんせい の ずすう"_s << QString()
                                   << u"Command3"_s << u"やめる"_s << u"Command5"_s << QSize(607, 535);
        QTest::newRow("2 addition") << 2 << u"Form4"_s << u"Tokel  １年生の たしざん"_s
                                    << u"いちねんせい の たしざん"_s << u"Command2"_s << u"やめる"_s
                                    << u"Command5"_s << QSize(615, 540);
        QTest::newRow("3 subtraction")
            << 3 << u"Form5"_s << u"Tokel １ねんせい の ひきざん"_s << u"いちねんせい の ひきざん"_s
            << u"Command2"_s << u"やめる"_s << u"Command5"_s << QSize(611, 533);
        QTest::newRow("4 elevator") << 4 << u"Form6"_s
                                    << u"Tokel  エレベーターけいさん （１ねん、２ねんせい用）"_s
                                    << u"エレベーターたし算、ひき算"_s << u"Command2"_s << u"おわり"_s
                                    << u"Command5"_s << QSize(571, 489);
        QTest::newRow("5 hundred square") << 5 << u"Form7"_s << u"Tokel   １ねんせい  の 百ますゲーム"_s
                                          << u"いちねんせい の 百ますゲーム"_s << u"Command2"_s << u"やめる"_s
                                          << u"Command5"_s << QSize(596, 527);
        QTest::newRow("6 word problems")
            << 6 << u"Form8"_s << u"Tokel  １ねんせい  の  百ます  おうようもんだい"_s
            << u"いちねんせい の 百ます　おうよう もんだい"_s << u"Command2"_s << u"やめる"_s << u"Command5"_s
            << QSize(612, 563);
        QTest::newRow("7 doubling") << 7 << u"Form9"_s << u"Tokel  エレベーター  バイバイ、ハンハン  ゲーム"_s
                                    << u"バイバイ、ハンハン　ゲーム"_s << u"Command2"_s << u"おわり"_s
                                    << u"Command5"_s << QSize(651, 581);
    }
    // Opens the window from the menu and compares its look, then presses the same launch button
    // again while the window is still open to show that no second one appears.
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
        // A failed QVERIFY or QCOMPARE returns from the test function, so this check keeps the
        // lines below from following a null pointer.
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
        // Form6 and Form9 keep the month caption at index 2 of Label7, the other windows at index
        // 0. Form9 alone writes the three header words in kanji, which is why the texts below
        // depend on index 7 and not on this flag.
        const bool elevator = index == 4 || index == 7;
        QCOMPARE(frame->Label8->text(), index == 7 ? u"名前"_s : u"なまえ"_s);
        QCOMPARE(frame->Label7.at(elevator ? 2 : 0)->text(), index == 7 ? u"月"_s : u"がつ"_s);
        QCOMPARE(frame->Label7.at(1)->text(), index == 7 ? u"日"_s : u"にち"_s);
        // The bear is there from Form4 on; in Form2 and Form3 the pointer stays null.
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
        // Counting the windows on screen by object name finds a duplicate that the returned
        // pointer alone would not show. Hidden windows are left out of the count.
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == form) ++open;
        QCOMPARE(open, 1);
    }

    // Every menu row: launch button, title and description at the row's top, with the row's sizes,
    // texts and colours.
    void menuRows_data() {
        // Places and sizes are in design units. Row 0, for example, has its top at 1560 / 15 = 104
        // pixels, and its title of 1095 by 255 units is 73 by 17 pixels.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("titleSize");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("descriptionLeft");
        QTest::addColumn<int>("descriptionWidth");
        QTest::addColumn<QColor>("colour");
        // Row 6 is expected in the application's own text colour. It is read at run time because
        // it depends on the platform's theme, unlike the fixed colours of the other rows.
        const QColor systemText = QApplication::palette().color(QPalette::WindowText);
        QTest::newRow("0 number play")
            << 0 << 1560 << u"かず あそび"_s << QSize(1095, 255)
            << u"レベル１、  いろ、 かたちの ちがう ずけいの かずあて ゲーム        レベル２、  いろの ちがう  はこの かずを かぞえて  当てるゲーム"_s
            << 2520 << 5175 << QColor(0xFF, 0x00, 0xFF);
        QTest::newRow("1 figures")
            << 1 << 2040 << u"ずすう"_s << QSize(1095, 255)
            << u" いろの ちがう 上の丸と、下の丸の たしざんをして  かずを あてる。   いろの ちがう 上の丸と、下の丸の ひきざんをして  かずを あてる。"_s
            << 2520 << 5175 << QColor(0x00, 0x00, 0xC0);
        QTest::newRow("2 addition")
            << 2 << 2520 << u"１年の たしざん"_s << QSize(1335, 255)
            << u"くりあがり なしの たしざん、くりあがり ありの たしざん、１０になるかず 。  だんかいに あわせて、 レベルを あげてね！"_s
            << 2520 << 5655 << QColor(0, 0, 0);
        QTest::newRow("3 subtraction")
            << 3 << 3000 << u"１年の ひきざん"_s << QSize(1575, 255)
            << u"くりあがり なしの ひきざん、くりあがり ありの ひきざん、１０からの ひきざん 。  だんかいに あわせて、 レベルを あげてね！"_s
            << 2520 << 5895 << QColor(0xC0, 0, 0);
        QTest::newRow("4 elevator")
            << 4 << 3480 << u"エレベーター"_s << QSize(1335, 255)
            << u"エレベーター式、 ６だんの たしざん、ひきざん。  ただし  レベル２、 以上は       ２年生レベルだよ！"_s
            << 2520 << 5895 << QColor(0, 0, 0xC0);
        QTest::newRow("5 hundred square")
            << 5 << 3960 << u"百ますけいさん"_s << QSize(1335, 255)
            << u"百ます たしざん、ひきざん、けいさん のうりょく アップに  さいてき です。     レベルに あわせて くりかえし  チャレンジすると ちからがつくよ！"_s
            << 2520 << 5895 << QColor(0xFF, 0, 0xFF);
        QTest::newRow("6 word problems")
            << 6 << 4560 << u"百ますおうよう"_s << QSize(1335, 255)
            << u"百ますでのおうようもんだい。  文の りかい力、自分で 考える力が つきます。 すきなところを クリックして、 毎日 １こ で いいから といてみよう。"_s
            << 2520 << 5895 << systemText;
        // This title takes two lines, so it is 495 units or 33 pixels high where the others have
        // 17 pixels. Its description also begins further left, at 2400 units.
        QTest::newRow("7 doubling")
            << 7 << 5040 << u"ばいのかず     はんぶんのかず"_s << QSize(1455, 495)
            << u"エレベーター式に かずを ばいに していくかず。  ぎゃくに かずを はんぶんに  していくかず を もとめます。"_s
            << 2400 << 5895 << QColor(0, 0, 0xC0);
    }
    void menuRows() {
        QFETCH(int, row);
        QFETCH(int, top);
        QFETCH(QString, title);
        QFETCH(QSize, titleSize);
        QFETCH(QString, description);
        QFETCH(int, descriptionLeft);
        QFETCH(int, descriptionWidth);
        QFETCH(QColor, colour);
        Program program;
        Form1* menu = program.menu();
        const auto i = static_cast<std::size_t>(row);
        kit::Button* launch = menu->Command1[i];
        QCOMPARE(launch->objectName(), kit::indexed("Command1", row));
        // Left edge, width and height are the same for all launch buttons and only the top comes
        // from the row: 5040 units put the last one at 336 pixels.
        QCOMPARE(launch->geometry(), toPixels({120, top, 855, 255}));
        QCOMPARE(launch->font().pointSizeF(), 8.25);
        QVERIFY(launch->font().bold());
        // The face is #FF80FF beside the caption.
        QCOMPARE(launch->grab().toImage().pixelColor(3, launch->height() / 2), QColor(0xFF, 0x80, 0xFF));
        QCOMPARE(menu->Label2[i]->text(), title);
        // The title begins at 1080 / 15 = 72 pixels, seven to the right of the button, which ends
        // at (120 + 855) / 15 = 65.
        QCOMPARE(menu->Label2[i]->geometry(), toPixels({1080, top, titleSize.width(), titleSize.height()}));
        QCOMPARE(menu->Label2[i]->font().family(), u"ＭＳ Ｐゴシック"_s);
        QCOMPARE(menu->Label2[i]->font().pointSizeF(), 9.0);
        QVERIFY(menu->Label2[i]->font().bold());
        // Titles and descriptions leave their background unfilled, while the header captions in
        // framePlaces are expected to be filled with white.
        QVERIFY(!menu->Label2[i]->autoFillBackground());
        QCOMPARE(menu->Label4[i]->text(), description);
        QCOMPARE(menu->Label4[i]->geometry(), toPixels({descriptionLeft, top, descriptionWidth, 375}));
        QCOMPARE(menu->Label4[i]->palette().color(QPalette::WindowText), colour);
        QVERIFY(!menu->Label4[i]->autoFillBackground());
    }

    // The header, quit and print buttons and bear of every drill window at their places.
    void framePlaces_data() {
        // Each QRect in this table holds left, top, width and height in design units and is turned
        // into pixels only in the test. A null QRect marks a part the window does not have: the
        // title in Form3, and the bear in Form2 and Form3.
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<QRect>>("boxes");     // month, day, name
        QTest::addColumn<QList<QRect>>("captions");  // month, day, name
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QList<int>>("rules");  // index, y, then left and right of all
        QTest::addColumn<QRect>("quit");
        QTest::addColumn<QRect>("print");
        QTest::addColumn<double>("printPoints");
        QTest::addColumn<QRect>("bear");
        using L = QList<QRect>;
        const auto t = [](int l, int tp, int w, int h) { return QRect(l, tp, w, h); };
        // Form2, Form4, Form5 and Form7 share the common header places, Form6 and Form9 the
        // elevator ones. Form3 and Form8 bring their own, so a change to a shared list here moves
        // the expectation for several windows at once.
        const L common = {t(720, 480, 495, 375), t(2160, 480, 615, 375), t(4920, 480, 2055, 375)};
        const L commonCaptions = {t(1320, 480, 615, 255), t(2880, 480, 615, 255), t(3960, 480, 855, 375)};
        // Rule 1 lies at y 360 and rule 0 at y 960, both from x 0 to 7200. In pixels that is two
        // lines at heights 24 and 64, running from 0 to 480.
        const QList<int> commonRules = {1, 360, 0, 960, 0, 7200};
        const L elevator = {t(3360, 120, 495, 375), t(4320, 120, 495, 375), t(6120, 120, 1695, 375)};
        const L elevatorCaptions = {t(3840, 120, 495, 255), t(4800, 120, 495, 255), t(5400, 120, 735, 375)};
        QTest::newRow("Form2") << 0 << common << commonCaptions << t(240, 0, 3615, 255) << commonRules
                               << t(7320, 7200, 855, 375) << t(7200, 7680, 975, 375) << 9.0 << QRect();
        // This window has no rule 0; its second line carries index 2, as the single rule of the
        // elevator windows does. Its print button is also the only one with a font of 8.25 points.
        QTest::newRow("Form3") << 1
                               << L{t(840, 120, 495, 375), t(2160, 120, 615, 375), t(5040, 120, 2055, 375)}
                               << L{t(1440, 240, 615, 255), t(2880, 240, 615, 255), t(4080, 240, 855, 255)}
                               << QRect() << QList<int>{1, 0, 2, 600, 120, 7320} << t(7560, 2040, 855, 375)
                               << t(0, 7200, 855, 375) << 8.25 << QRect();
        QTest::newRow("Form4") << 2 << common << commonCaptions << t(240, 0, 3615, 255) << commonRules
                               << t(7560, 1560, 855, 375) << t(7560, 5760, 855, 375) << 9.0
                               << t(4920, 840, 1200, 1200);
        QTest::newRow("Form5") << 3 << common << commonCaptions << t(240, 0, 3615, 255) << commonRules
                               << t(7560, 1560, 855, 375) << t(7560, 6000, 855, 375) << 9.0
                               << t(5160, 960, 1200, 1200);
        QTest::newRow("Form6") << 4 << elevator << elevatorCaptions << t(240, 120, 3135, 255)
                               << QList<int>{2, 600, 120, 7320} << t(7200, 1680, 855, 375)
                               << t(7200, 5760, 855, 375) << 9.0 << t(4080, 720, 1200, 1200);
        QTest::newRow("Form7") << 5 << common << commonCaptions << t(240, 0, 3615, 255) << commonRules
                               << t(7560, 1560, 855, 375) << t(7560, 5760, 855, 375) << 9.0
                               << t(5760, 5520, 1200, 1200);
        QTest::newRow("Form8") << 6
                               << L{t(840, 600, 495, 375), t(2280, 600, 615, 375), t(5040, 600, 2055, 375)}
                               << L{t(1440, 600, 615, 255), t(3000, 600, 615, 255), t(4080, 600, 855, 375)}
                               << t(360, 120, 4935, 255) << QList<int>{1, 480, 0, 1080, 120, 7320}
                               << t(7680, 1680, 855, 375) << t(7680, 5880, 855, 375) << 9.0
                               << t(5880, 5400, 1200, 1200);
        QTest::newRow("Form9") << 7 << elevator << elevatorCaptions << t(120, 120, 3135, 255)
                               << QList<int>{2, 600, 120, 7320} << t(7200, 1680, 855, 375)
                               << t(7200, 5760, 855, 375) << 9.0 << t(4080, 720, 1200, 1200);
    }
    void framePlaces() {
        QFETCH(int, index);
        QFETCH(QList<QRect>, boxes);
        QFETCH(QList<QRect>, captions);
        QFETCH(QRect, title);
        QFETCH(QList<int>, rules);
        QFETCH(QRect, quit);
        QFETCH(QRect, print);
        QFETCH(double, printPoints);
        QFETCH(QRect, bear);
        // Unpacks the four numbers of a table entry for toPixels, so that the tables can stay in
        // design units.
        const auto px = [](const QRect& r) { return toPixels({r.x(), r.y(), r.width(), r.height()}); };
        Program program;
        auto* frame = qobject_cast<DrillWindow*>(program.launch(index));
        QVERIFY(frame);
        const bool elevator = index == 4 || index == 7;
        // Puts the captions in the order of the boxes, month, day and name, so that one index
        // serves both lists. Label7 has the month at a different index in the elevator windows.
        // The static_cast in the loop checks nothing, so whatever is put in here has to be a
        // kit::Label.
        const std::array<QWidget*, 3> captionLabels = {frame->Label7.at(elevator ? 2 : 0),
                                                       frame->Label7.at(1), frame->Label8};
        for (int n = 0; n < 3; ++n) {
            kit::TextBox* box = frame->Text11[static_cast<std::size_t>(n)];
            QCOMPARE(box->objectName(), kit::indexed("Text11", n));
            QCOMPARE(box->geometry(), px(boxes[n]));
            QCOMPARE(box->font().family(), u"ＭＳ Ｐ明朝"_s);
            QCOMPARE(box->font().pointSizeF(), 9.75);
            QVERIFY(box->font().bold());
            // The alignment is kept in the text document's default option and can carry vertical
            // flags as well. The mask leaves just the horizontal part, which is centred for month
            // and day and left for the name.
            const Qt::Alignment along =
                box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
            QCOMPARE(along, n == 2 ? Qt::AlignLeft : Qt::AlignHCenter);
            auto* caption = static_cast<kit::Label*>(captionLabels[static_cast<std::size_t>(n)]);
            QCOMPARE(caption->geometry(), px(captions[n]));
            QCOMPARE(caption->font().family(), u"ＭＳ Ｐ明朝"_s);
            QCOMPARE(caption->font().pointSizeF(), 9.75);
            QVERIFY(caption->font().bold());
            QCOMPARE(caption->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(caption->palette().color(QPalette::Window), QColor(Qt::white));
            QVERIFY(caption->autoFillBackground());
        }
        // A null entry asks for the label to be absent, so a window that gains a title it should
        // not have fails here too.
        if (title.isNull()) {
            QVERIFY(!frame->TitleLabel);
        } else {
            QCOMPARE(frame->TitleLabel->objectName(), elevator ? u"Label6_5"_s : u"Label6"_s);
            QCOMPARE(frame->TitleLabel->geometry(), px(title));
            QCOMPARE(frame->TitleLabel->font().pointSizeF(), 12.0);
            QCOMPARE(frame->TitleLabel->font().family(), u"ＭＳ Ｐ明朝"_s);
            QCOMPARE(frame->TitleLabel->palette().color(QPalette::Window), QColor(Qt::white));
        }
        // The last two numbers are the ends that all rules of the window share, and the pairs
        // before them are index and height. With {2, 600, 120, 7320} the ends are 120 and 7320,
        // and (4 - 2) / 2 = 1 rule is expected.
        const int left = rules[rules.size() - 2], right = rules[rules.size() - 1];
        QCOMPARE(int(frame->Line1.size()), (rules.size() - 2) / 2);
        // The bound stops the loop before the closing pair of ends: six numbers give r = 0 and r =
        // 2. For the rule at y 360 from 0 to 7200, the expected QRect spans (0, 24) to (480, 24),
        // which is 481 by 1 because both corner points belong to it, so the widget itself has to
        // be 485 by 5.
        for (qsizetype r = 0; r + 2 < rules.size(); r += 2) {
            kit::Line* rule = frame->Line1.at(rules[r]);
            QCOMPARE(rule->objectName(), kit::indexed("Line1", rules[r]));
            // The line's widget reaches its width past both ends.
            QCOMPARE(rule->geometry().adjusted(2, 2, -2, -2),
                     QRect(toPixels(left, rules[r + 1]), toPixels(right, rules[r + 1])));
        }
        QCOMPARE(frame->QuitButton->geometry(), px(quit));
        // Form2 and Form3 use the Gothic face on these buttons, the other windows the Mincho one.
        // The print button is held to the quit button's family further down, so both have to
        // change together.
        QCOMPARE(frame->QuitButton->font().family(), index < 2 ? u"ＭＳ Ｐゴシック"_s : u"ＭＳ Ｐ明朝"_s);
        QCOMPARE(frame->QuitButton->font().pointSizeF(), 9.0);
        QVERIFY(frame->QuitButton->font().bold());
        QCOMPARE(frame->PrintButton->geometry(), px(print));
        QCOMPARE(frame->PrintButton->font().family(), frame->QuitButton->font().family());
        QCOMPARE(frame->PrintButton->font().pointSizeF(), printPoints);
        // grab() paints the button into an image, so this checks the colour as drawn and not just
        // a palette entry. The pixel at column 3, half way down, lies to the left of the caption.
        QCOMPARE(frame->PrintButton->grab().toImage().pixelColor(3, frame->PrintButton->height() / 2),
                 QColor(0xC0, 0xC0, 0xFF));
        if (bear.isNull()) {
            QVERIFY(!frame->Image2);
        } else {
            QCOMPARE(frame->Image2->geometry(), px(bear));
            // The label's 1200 units are 80 pixels, the size of the picture itself.
            QCOMPARE(frame->Image2->pixmap().size(), QSize(80, 80));
        }
    }

    // Whether a Return is kept differs by window as well as by box: Form6 takes it in all three
    // boxes, Form7 and Form8 only in month and day, and Form2, Form4 and Form9 in none.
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
    // Types 1, Return and 2 into each header box. A multi-line box then holds two lines, while a
    // single-line box drops the Return and ends up with 12.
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
            // Box 2 is the name; boxes 0 and 1 are month and day and share one expectation.
            const bool multi = box == 2 ? nameMultiLine : dateMultiLine;
            QCOMPARE(t->text(), multi ? u"1\n2"_s : u"12"_s);
        }
    }

    // The header texts belong to the window and go with it, unlike the values in vars, which
    // variablesKeptAcrossReopening follows.
    void headerTextsGoneAfterReopening() {
        Program program;
        auto* frame = qobject_cast<DrillWindow*>(program.launch(2));
        commitText(frame->Text11[0], u"１２"_s);
        commitText(frame->Text11[1], u"24"_s);
        program.quit(frame, "Command2");
        // The registry has to have let go of the window before the second launch. If it still held
        // it, launch would bring the old window to the front with its texts, and the test would
        // say nothing about reopening.
        QVERIFY(!program.registry().drill(2));
        auto* again = qobject_cast<DrillWindow*>(program.launch(2));
        QVERIFY(again);
        QCOMPARE(again->Text11[0]->text(), QString());
        QCOMPARE(again->Text11[1]->text(), QString());
    }

    // What a drill keeps in vars outlives its window: a value written through the first Form4 is
    // found again through the second.
    void variablesKeptAcrossReopening() {
        Program program;
        auto* first = qobject_cast<Form4*>(program.launch(2));
        // The address is taken while the first window is still open. After the quit, first must no
        // longer be followed, but the address can still be compared with the one the new window
        // uses.
        Form4Variables* vars = &first->vars;
        vars->Clock.ElapsedSeconds = 42;
        program.quit(first, "Command2");
        auto* second = qobject_cast<Form4*>(program.launch(2));
        QCOMPARE(&second->vars, vars);
        // The address and the value are checked together, so the new window must both use the same
        // object and leave the 42 in it alone when it loads. The cast gives both sides of QCOMPARE
        // the same type.
        QCOMPARE(second->vars.Clock.ElapsedSeconds, std::int16_t(42));
        // The load step stops the counter at once and the label stays empty.
        QVERIFY(!second->Counter->Timer1->isActive());
        QCOMPARE(second->Counter->Label4->text(), QString());
    }

    // Quits while the counter has just been restarted. The timer has to be destroyed along with
    // the sheet, so that no tick can arrive for a window that is gone, and the menu that was
    // already open has to be the one that stays.
    void quitButtonMidSheetReturnsToMenu() {
        Program program;
        Form1* menu = program.menu();
        auto* sheet = qobject_cast<Form4*>(program.launch(2));
        sheet->Counter->Restart();
        // A QPointer turns null when its object is destroyed, so the timer can be checked after
        // the quit, when sheet itself may no longer be used.
        QPointer<QTimer> timer = sheet->Counter->Timer1;
        program.quit(sheet, "Command2");
        QVERIFY(timer.isNull());
        QVERIFY(!program.registry().drill(2));
        QCOMPARE(program.registry().mainMenu(), menu);
        QVERIFY(menu->isVisible());
    }

    // Closing a drill with its close box is not the same as pressing its quit button: nothing
    // brings the menu back. The menu is closed first, since otherwise the last check would find
    // the old one.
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

    // The counterpart to the close box: the quit button leads back to a menu even when none is
    // left, so a new one has to be made. The drill also has to survive the closing of the menu
    // that opened it.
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
        // The negative x means that the picture starts outside the left edge of its parent.
        QCOMPARE(fresh->Image2->pos(), QPoint(-31, 60));
    }

    // Presses the menu's quit button with all eight drills open and one counter running.
    // Everything has to be off the screen and the counter stopped as soon as the click returns;
    // the objects themselves may go a little later, during settle().
    void quitProgramClosesEverythingAtOnce() {
        Program program;
        bool ended = false;
        // The action given here only sets a flag, so the test can carry on and look at the windows
        // after the program has ended.
        program.registry().setQuitAction([&ended] { ended = true; });
        Form1* menu = program.menu();
        // The log-on window is created and then hidden, so that a window nobody sees is also among
        // those that have to be gone at the end.
        program.registry().showLogOn()->hide();
        // QPointers allow the same list to be asked twice, first whether the windows are off the
        // screen and then whether they are destroyed.
        QList<QPointer<QWidget>> windows;
        for (int i = 0; i < 8; ++i) windows << program.launch(i);
        auto* sheet = qobject_cast<Form4*>(windows[2].data());
        sheet->Counter->Restart();
        click(menu->Command3);
        QVERIFY(ended);
        for (const auto& w : windows) QVERIFY(!w || !w->isVisible());
        // sheet is a plain pointer, so this has to come before settle(), after which the windows
        // no longer exist.
        QVERIFY(!sheet->Counter->Timer1->isActive());
        settle();
        for (const auto& w : windows) QVERIFY(w.isNull());
        QVERIFY(!program.registry().mainMenu());
        QVERIFY(!program.registry().logOn());
    }
};

// The .moc include that follows has to stay in this file, because a class with Q_OBJECT that is
// declared in a .cpp needs its generated code compiled where the class is visible.
MIRUKADO_TEST_MAIN(MenuAndFrame)
#include "test_menu_and_frame.moc"

#include <qpa/qwindowsysteminterface.h>

#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QSet>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <limits>

#include "addition_sheet.h"
#include "credits.h"
#include "input_gate.h"
#include "kit.h"
#include "main_menu.h"
#include "number_play.h"
#include "registry.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A point of the menu that only the background picture covers.
const QPoint kFreeBackground(300, 450);

// Clicks a point of the menu window the way the pupil does: the window finds what lies under it.
void clickMenuAt(Form1* menu, QPoint at) {
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// Plays the credits, and the pupil's next input comes after they have ended.
void playCredits(Form1* menu) {
    QElapsedTimer took;
    took.start();
    clickMenuAt(menu, kFreeBackground);
    advanceInputClock(took.elapsed());
}

// A key typed into a box as the window system delivers it, stamped on QTest's input clock (its own key
// functions stamp nothing on a widget).
void typeStamped(QWidget* box, Qt::Key key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(static_cast<quint64>(++QTest::lastMouseTimestamp));
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::instance()->notify(box, &event);
    }
}

// A key pressed on a window as the window system delivers it, stamped on QTest's input clock: first
// offered to the window's shortcuts, then pressed on the window's focus widget, then released.
void pressOnWindow(QWidget* window, Qt::Key key, const QString& text) {
    const auto stamp = static_cast<ulong>(static_cast<quint32>(++QTest::lastMouseTimestamp));
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle(), stamp, type, key, Qt::NoModifier, text);
}

struct Places {
    QPoint image2, image3, image4, image5;
};

Places placesOf(Form1* menu) {
    return {menu->Image2->pos(), menu->Image3->pos(), menu->Image4->pos(), menu->Image5->pos()};
}

// Pixels of the design places in twips, 15 twips a pixel.
const Places kDesign{{-31, 60}, {186, 483}, {-37, 224}, {558, 232}};
// Pixels of (9000, 10000), (3000, -1000), (-1300, 5000), (9000, 5000) in the menu's units.
const Places kAfterCredits{{545, 604}, {182, -60}, {-79, 302}, {545, 302}};

void comparePlaces(Form1* menu, const Places& expected) {
    const Places now = placesOf(menu);
    QCOMPARE(now.image2, expected.image2);
    QCOMPARE(now.image3, expected.image3);
    QCOMPARE(now.image4, expected.image4);
    QCOMPARE(now.image5, expected.image5);
}

// Runs a callback at every paint of a widget, which during the credits happens only on a repaint.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* watched, std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) onPaint_();
        return false;
    }

private:
    std::function<void()> onPaint_;
};

}  // namespace

class Credits : public QObject {
    Q_OBJECT
private slots:
    void fansAreSevenFansOfFifteenEllipses() {
        const std::vector<FanPoint> fans = CreditFans();
        QCOMPARE(fans.size(), std::size_t{7 * 15 * 63});
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const FanPoint& p : fans) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        QCOMPARE(minX, 1000.0);
        QVERIFY2(maxX <= 5900 && maxX > 5895, qPrintable(QString::number(maxX)));
        QVERIFY2(minY >= 1200 && minY < 1201, qPrintable(QString::number(minY)));
        QVERIFY2(maxY <= 2800 && maxY > 2799, qPrintable(QString::number(maxY)));
        for (int fan = 0; fan < 7; ++fan) {
            for (int ellipse = 0; ellipse < 15; ++ellipse) {
                const std::size_t first = static_cast<std::size_t>((fan * 15 + ellipse) * 63);
                const double r = 200 + 100 * ellipse;
                // Each ellipse starts at the fan's shared leftmost point and goes downwards first.
                QCOMPARE(fans[first].x, 1000.0 + 150 * fan);
                QCOMPARE(fans[first].y, 2000.0);
                QVERIFY(fans[first + 1].y > 2000);
                // Its last point, at t = 3.1, is just short of closing the ellipse.
                const FanPoint& last = fans[first + 62];
                QVERIFY(qAbs(last.x - (1000 + 150 * fan + 2.5 * r * 0.0017289)) < 0.01);
                QVERIFY(qAbs(last.y - (2000 - r * 0.0415447)) < 0.01);
                for (std::size_t n = first; n < first + 63; ++n) QCOMPARE(fans[n].colour, 9 + fan);
            }
        }
        QCOMPARE(BrightColour(9), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(BrightColour(12), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(BrightColour(15), QColor(0xFF, 0xFF, 0xFF));
    }

    void creditsEndInTheSamePlaces_data() {
        QTest::addColumn<int>("clicks");
        QTest::newRow("one click") << 1;
        QTest::newRow("two clicks") << 2;
    }
    void creditsEndInTheSamePlaces() {
        QFETCH(int, clicks);
        Program program;
        Form1* menu = program.menu();
        QCOMPARE(menu->childAt(kFreeBackground), menu->Image1);
        comparePlaces(menu, kDesign);
        QSignalSpy plays(menu->Image1, &kit::Picture::clicked);
        for (int n = 0; n < clicks; ++n) playCredits(menu);
        QCOMPARE(plays.count(), clicks);
        comparePlaces(menu, kAfterCredits);
        QVERIFY(menu->DrawingLayer->dots().empty());
        QCOMPARE(menu->DrawingLayer->writings().size(), std::size_t{1});
        const CreditsLayer::Writing& line = menu->DrawingLayer->writings().front();
        QCOMPARE(line.text, u"Tokel 　　by Omaki "_s);
        QCOMPARE(line.topLeft, QPointF(1500, 6500));

        // A menu created afresh starts from the design places, with nothing drawn.
        QPointer<Form1> old = menu;
        menu->close();
        settle();
        QVERIFY(old.isNull());
        Form1* fresh = program.menu();
        comparePlaces(fresh, kDesign);
        QVERIFY(fresh->DrawingLayer->writings().empty());
    }

    void clicksOnTheControlsStartNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");  // in the menu; inside the control and the window
        QTest::newRow("greeting") << u"Label1"_s << QPoint(100, 40);
        QTest::newRow("drill title") << u"Label2_0"_s << QPoint(80, 110);
        QTest::newRow("description") << u"Label4_3"_s << QPoint(250, 210);
        QTest::newRow("launch button") << u"Command1_1"_s << QPoint(30, 140);
        QTest::newRow("small picture in view") << u"Image5"_s << QPoint(565, 240);
        QTest::newRow("small picture at the edge") << u"Image2"_s << QPoint(0, 70);
    }
    void clicksOnTheControlsStartNothing() {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        Program program;
        Form1* menu = program.menu();
        QCOMPARE(menu->childAt(at), control<QWidget>(menu, name));
        clickMenuAt(menu, at);
        comparePlaces(menu, kDesign);
        QVERIFY(menu->DrawingLayer->writings().empty());
        QVERIFY(menu->DrawingLayer->dots().empty());
    }

    // The pupil sees the pictures travel and the fans appear, though no event is handled meanwhile.
    void creditsAreRepaintedOnTheWay() {
        Program program;
        Form1* menu = program.menu();
        // The credits paint only what the pupil can see.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QSet<QPoint> image2Seen, image4Seen;
        std::size_t mostDots = 0;
        bool fansPartlyDrawn = false;
        QElapsedTimer clock;
        PaintWatch watch(menu->DrawingLayer, [&] {
            image2Seen.insert(menu->Image2->pos());
            image4Seen.insert(menu->Image4->pos());
            const std::size_t dots = menu->DrawingLayer->dots().size();
            mostDots = std::max(mostDots, dots);
            if (dots > 0 && dots < 7 * 15 * 63) fansPartlyDrawn = true;
        });
        clock.start();
        playCredits(menu);
        const qint64 took = clock.elapsed();
        QVERIFY2(took < 3000, qPrintable(QString::number(took)));
        QVERIFY(image2Seen.size() > 10);
        QVERIFY(image4Seen.size() > 10);
        QVERIFY(fansPartlyDrawn);
        QCOMPARE(mostDots, std::size_t{7 * 15 * 63});
    }

    void noEventIsHandledWhileTheCreditsPlay() {
        Program program;
        Form1* menu = program.menu();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        auto* sheet = qobject_cast<Form4*>(program.launch(2));
        QVERIFY(sheet);
        sheet->Counter->Restart();
        const CounterVariables& clock = program.registry().variables<Form4Variables>().Clock;
        // Start just before a tick falls due, so that the tick comes due while the credits play.
        QTRY_VERIFY(sheet->Counter->Timer1->remainingTime() < 200);
        const auto before = clock.ElapsedSeconds;
        const int dueInMs = sheet->Counter->Timer1->remainingTime();
        bool queuedRan = false;
        QTimer::singleShot(0, menu, [&] { queuedRan = true; });
        bool handledMeanwhile = false;
        PaintWatch watch(menu->DrawingLayer,
                         [&] { handledMeanwhile |= queuedRan || clock.ElapsedSeconds != before; });

        QTest::mousePress(menu->Image1, Qt::LeftButton, Qt::NoModifier,
                          menu->Image1->mapFrom(menu, kFreeBackground));
        QElapsedTimer took;
        took.start();
        // The credits are the click's: they play on the release.
        QTest::mouseRelease(menu->Image1, Qt::LeftButton, Qt::NoModifier,
                            menu->Image1->mapFrom(menu, kFreeBackground));
        QVERIFY(took.elapsed() > dueInMs);
        QVERIFY(!handledMeanwhile);
        // Nor on the handler's way out: what waited runs in the event loop.
        QVERIFY(!queuedRan);
        QCOMPARE(clock.ElapsedSeconds, before);
        comparePlaces(menu, kAfterCredits);
        // The overdue tick and the queued call come once the animation has ended.
        QTRY_VERIFY(queuedRan);
        QTRY_VERIFY(clock.ElapsedSeconds != before);
    }

    // What the pupil did while the credits played waits until they end and is dropped then; what the
    // pupil does after the end goes through.
    void inputMadeWhileTheCreditsPlayIsDropped_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("afterTheEnd");
        QTest::addColumn<bool>("clockWraps");  // the window system's 32-bit milliseconds go round meanwhile
        for (const char* input :
             {"click on the picture", "click on a launch button", "key in a drill's box"}) {
            QTest::addRow("%s while they play", input) << QString::fromLatin1(input) << false << false;
            QTest::addRow("%s after they end", input) << QString::fromLatin1(input) << true << false;
        }
        QTest::newRow("click while they play, the clock going round")
            << u"click on the picture"_s << false << true;
        QTest::newRow("click after they end, the clock going round")
            << u"click on the picture"_s << true << true;
    }
    void inputMadeWhileTheCreditsPlayIsDropped() {
        QFETCH(QString, input);
        QFETCH(bool, afterTheEnd);
        QFETCH(bool, clockWraps);
        Program program;
        Form1* menu = program.menu();
        auto* sheet = qobject_cast<Form4*>(program.launch(2));
        QVERIFY(sheet);
        kit::TextBox* box = sheet->Text1[0];
        box->setFocus();
        const QString typedBefore = box->text();
        QSignalSpy plays(menu->Image1, &kit::Picture::clicked);
        if (clockWraps) QTest::lastMouseTimestamp = -1000;  // a second before the clock reaches 2^32

        QElapsedTimer took;
        took.start();
        clickMenuAt(menu, kFreeBackground);
        QCOMPARE(plays.count(), 1);
        // QTest's clock moved on by half a second for the click: the next input is stamped in the play.
        QVERIFY2(took.elapsed() > 600, qPrintable(QString::number(took.elapsed())));
        if (afterTheEnd) advanceInputClock(took.elapsed());
        if (input.contains(u"picture"_s)) {
            clickMenuAt(menu, kFreeBackground);
            QCOMPARE(plays.count(), afterTheEnd ? 2 : 1);
        } else if (input.contains(u"launch"_s)) {
            click(menu->Command1[3]);
            QCOMPARE(program.registry().drill(3) != nullptr, afterTheEnd);
        } else {
            typeStamped(box, Qt::Key_7, u"7"_s);
            QCOMPARE(box->text(), afterTheEnd ? typedBefore + u"7"_s : typedBefore);
        }
        // The next input after that goes through in any case.
        advanceInputClock(took.elapsed());
        click(menu->Command1[4]);
        QVERIFY(program.registry().drill(4));
        // And it stays open: weeks later, the clock half way round from the end of the play.
        advanceInputClock(std::numeric_limits<qint32>::max());
        click(menu->Command1[5]);
        QVERIFY(program.registry().drill(5));
    }

    // Esc presses number play's "０" key through a window shortcut; pressed while the credits play, it
    // presses nothing.
    void keysMadeWhileTheCreditsPlayFireNoShortcut_data() {
        QTest::addColumn<bool>("afterTheEnd");
        QTest::newRow("Esc while they play") << false;
        QTest::newRow("Esc after they end") << true;
    }
    void keysMadeWhileTheCreditsPlayFireNoShortcut() {
        QFETCH(bool, afterTheEnd);
        Program program;
        Form1* menu = program.menu();
        auto* numberPlay = qobject_cast<Form2*>(program.launch(0));
        QVERIFY(numberPlay);
        numberPlay->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(numberPlay));
        QSignalSpy plays(menu->Image1, &kit::Picture::clicked);

        QElapsedTimer took;
        took.start();
        clickMenuAt(menu, kFreeBackground);
        QCOMPARE(plays.count(), 1);
        if (afterTheEnd) advanceInputClock(took.elapsed());
        pressOnWindow(numberPlay, Qt::Key_Escape, u"\x1b"_s);
        settle();
        QCOMPARE(numberPlay->Label4->text(), afterTheEnd ? u"あたり"_s : QString());
        QCOMPARE(numberPlay->Text2->text(), afterTheEnd ? u"0 こ "_s : QString());
    }

    // Once the program quits, no key reaches anything, a window's shortcuts included.
    void aClosedGateFiresNoShortcut() {
        InputGate gate;
        QWidget window;
        int fired = 0;
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        connect(escape, &QShortcut::activated, &window, [&] { ++fired; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        pressOnWindow(&window, Qt::Key_Escape, u"\x1b"_s);
        QCOMPARE(fired, 1);
        gate.close();
        pressOnWindow(&window, Qt::Key_Escape, u"\x1b"_s);
        QCOMPARE(fired, 1);
    }

    void renderAfterTheCredits() {
        Program program;
        Form1* menu = program.menu();
        const QImage design = menu->grab().toImage();
        playCredits(menu);
        const QImage after(renderToPng(menu, u"Form1_credits"_s));
        QCOMPARE(after.size(), QSize(571, 471));
        // The credits line is written at (91, 392) and pictures moved away; the menu's rows are untouched.
        const QRect lineArea(91, 392, 100, 14);
        int changed = 0;
        for (int y = lineArea.top(); y <= lineArea.bottom(); ++y)
            for (int x = lineArea.left(); x <= lineArea.right(); ++x)
                if (after.pixel(x, y) != design.pixel(x, y)) ++changed;
        QVERIFY2(changed > 50, qPrintable(QString::number(changed)));
        QCOMPARE(after.copy(120, 100, 300, 150), design.copy(120, 100, 300, 150));
    }

    // The fans as they stand before the last clear: drawn over the background, under the controls.
    void renderTheFans() {
        Program program;
        Form1* menu = program.menu();
        for (const FanPoint& p : CreditFans())
            menu->DrawingLayer->addPoint({p.x, p.y}, BrightColour(p.colour));
        const QImage fans(renderToPng(menu, u"Form1_fans"_s));
        // The leftmost point of the last fan, white, and of the first, blue.
        QCOMPARE(QColor(fans.pixel(MenuUnitsToPixels(1900, 2000))), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(QColor(fans.pixel(MenuUnitsToPixels(1000, 2000))), QColor(0x00, 0x00, 0xFF));
        // The launch button of row 0 covers the fans.
        QCOMPARE(QColor(fans.pixel(menu->Command1[0]->geometry().center())), QColor(0xFF, 0x80, 0xFF));
    }
};

MIRUKADO_TEST_MAIN(Credits)
#include "test_credits.moc"

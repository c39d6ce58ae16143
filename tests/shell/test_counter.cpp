/*
 * Tests the elapsed-time counter: its places on five forms, its start, tick and stop, its label's
 * width, its upper limit and its rounding. Most tests call TickClock() by hand, so they need not
 * wait; realTick() alone waits for the timer. Qt Test runs init() and cleanup() around each test
 * function and data row, so each starts with a new window, cleared variables and a stopped
 * counter. The counter and the tests share one CounterVariables object, through which a test can
 * set the count before a tick.
 */
#include <QTest>

#include "elapsed_counter.h"
#include "test_support.h"

// The elapsed-time counter on a bare window of its own.
class Counter : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    // The counter works on this object, not a copy, so it must outlive the counter; cleanup()
    // drops the window first.
    CounterVariables vars;
    ElapsedCounter* counter = nullptr;

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        vars = CounterVariables();
        counter = new ElapsedCounter(window.get(), vars, 4);
        // Keeps real ticks out of the tests. TickClock() still counts while the timer is stopped.
        counter->Stop();
    }
    void cleanup() { window.reset(); }

    void designPlaces_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("Form4") << 4 << QRect(512, 464, 12, 31) << QRect(432, 456, 145, 49);
        QTest::newRow("Form5") << 5 << QRect(512, 480, 12, 31) << QRect(432, 472, 145, 49);
        QTest::newRow("Form8") << 8 << QRect(520, 472, 12, 31) << QRect(440, 464, 145, 49);
        // On these two the label stands 56 pixels right of the frame's edge (424 - 368), on the
        // other three 80 (512 - 432); it is 8 below the top on all five.
        QTest::newRow("Form6") << 6 << QRect(424, 88, 11, 20) << QRect(368, 80, 105, 33);
        QTest::newRow("Form9") << 9 << QRect(424, 88, 11, 20) << QRect(368, 80, 105, 33);
    }
    void designPlaces() {
        QFETCH(int, form);
        QFETCH(QRect, label);
        QFETCH(QRect, frame);
        // The order matters: locals go in reverse, so the counter is destroyed before the
        // variables and the parent widget it was given.
        QWidget w;
        CounterVariables v;
        ElapsedCounter c(&w, v, form);
        QCOMPARE(c.Label4->geometry(), label);
        QCOMPARE(c.Shape1->geometry(), frame);
        QCOMPARE(c.Label5->text(), QStringLiteral("タイム"));
        QCOMPARE(c.Timer1->interval(), 1000);
        QCOMPARE(c.Shape1->borderColour(), QColor(0xFF, 0, 0));
        QVERIFY(!c.Shape1->fillColour());
    }

    void restartTickStop() {
        counter->Restart();
        // A count of zero shows as blank, not "0".
        QCOMPARE(counter->Label4->text(), QString());
        QCOMPARE(vars.ElapsedSeconds, std::int16_t(0));
        QVERIFY(counter->Timer1->isActive());
        counter->TickClock();
        QCOMPARE(counter->Label4->text(), QStringLiteral("1"));
        QCOMPARE(vars.TimerInterval, std::int16_t(1000));
        QCOMPARE(vars.TickSeconds, std::int16_t(1));
        counter->TickClock();
        counter->Stop();
        QVERIFY(!counter->Timer1->isActive());
        QCOMPARE(counter->Label4->text(), QStringLiteral("2"));
        counter->Stop();
        QCOMPARE(counter->Label4->text(), QStringLiteral("2"));
        counter->Restart();
        QCOMPARE(counter->Label4->text(), QString());
        counter->TickClock();
        QCOMPARE(counter->Label4->text(), QStringLiteral("1"));
    }

    void labelGrowsFromItsLeftEdge() {
        const QRect empty = counter->Label4->geometry();
        vars.ElapsedSeconds = 12344;
        counter->TickClock();
        QCOMPARE(counter->Label4->text(), QStringLiteral("12345"));
        QCOMPARE(counter->Label4->x(), empty.x());
        QCOMPARE(counter->Label4->height(), empty.height());
        QVERIFY(counter->Label4->width() > empty.width());
        const int fits = QFontMetrics(counter->Label4->font()).horizontalAdvance(QStringLiteral("12345"));
        QVERIFY(counter->Label4->width() >= fits);
    }

    void stopsAt32767() {
        // 32767 is the largest 16-bit signed value; the second tick must hold there, not wrap to
        // -32768.
        vars.ElapsedSeconds = 32766;
        counter->TickClock();
        QCOMPARE(counter->Label4->text(), QStringLiteral("32767"));
        counter->TickClock();
        QCOMPARE(vars.ElapsedSeconds, std::int16_t(32767));
        QCOMPARE(counter->Label4->text(), QStringLiteral("32767"));
    }

    void tickSeconds_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("seconds");
        QTest::newRow("1000") << 1000 << 1;
        // Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where rounding halves up
        // would give 1 and 3.
        QTest::newRow("500 rounds to even 0") << 500 << 0;
        QTest::newRow("1500 rounds to even 2") << 1500 << 2;
        QTest::newRow("2500 rounds to even 2") << 2500 << 2;
        QTest::newRow("1499") << 1499 << 1;
    }
    void tickSeconds() {
        QFETCH(int, interval);
        QFETCH(int, seconds);
        QCOMPARE(int(TickSecondsFor(interval)), seconds);
    }

    void realTick() {
        counter->Restart();
        QCOMPARE(counter->Label4->text(), QString());
        // Handles events while it waits, so the one-second timer can fire; 3000 ms leaves room for
        // a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(counter->Label4->text(), QStringLiteral("1"), 3000);
        counter->Stop();
    }
};

MIRUKADO_TEST_MAIN(Counter)
#include "test_counter.moc"

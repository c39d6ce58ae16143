// Every drill opened, worked and quit many times over: the memory in use must not creep up, and the
// sanitizer build's LeakSanitizer must find nothing at the end.
#include <QAbstractButton>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <cstddef>

#include "drill_frame.h"
#include "kit.h"
#include "registry.h"
#include "robustness_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define MIRUKADO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIRUKADO_ASAN 1
#endif
#endif
#ifdef MIRUKADO_ASAN
// From the sanitizer runtime (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Bytes the program holds from the allocator right now.
long long BytesInUse() {
#ifdef MIRUKADO_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

long long ResidentKiB() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

int CyclesFromEnvironment() {
    bool ok = false;
    const int cycles = qEnvironmentVariableIntValue("MIRUKADO_CYCLES", &ok);
    if (ok && cycles > 0) return cycles;
#ifdef MIRUKADO_ASAN
    // The sanitizer run looks for leaks, which need no thousand rounds; the plain run counts bytes.
    return 150;
#else
    return 1000;
#endif
}

}  // namespace

class Cycles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CollectMessages(); }

    void openWorkQuit_data() {
        QTest::addColumn<int>("index");
        for (const DrillFacts& drill : Drills()) QTest::newRow(drill.form) << drill.index;
    }

    void openWorkQuit() {
        QFETCH(int, index);
        const DrillFacts& drill = Drills()[static_cast<std::size_t>(index)];
        Program program;
        program.menu();
        const int cycles = CyclesFromEnvironment();
        const int warmUp = std::min(50, cycles / 2);
        long long bytesAfterWarmUp = 0;
        long long residentAfterWarmUp = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            if (cycle == warmUp) {
                bytesAfterWarmUp = BytesInUse();
                residentAfterWarmUp = ResidentKiB();
            }
            for (int i = 0; i < 32; ++i)
                program.random().push(static_cast<float>((cycle * 7 + i * 13) % 97) / 97.0f);
            auto* window = static_cast<DrillWindow*>(program.launch(index));
            QVERIFY(window);
            work(window, drill, cycle);
            program.quit(window, drill.quitName);
            QVERIFY(!program.registry().drill(index));
        }
        settle();
        const long long growth = BytesInUse() - bytesAfterWarmUp;
        qInfo("%s: %d cycles, %lld bytes more in use after the warm-up, resident %lld KiB -> %lld KiB",
              drill.form, cycles, growth, residentAfterWarmUp, ResidentKiB());
        QVERIFY2(growth < 1024 * 1024,
                 qPrintable(u"%1 bytes more in use after %2 cycles"_s.arg(growth).arg(cycles)));
        const QStringList messages = TakeMessages();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u"; "_s)));
    }

private:
    // A pass over the window as a pupil works a sheet: each button once (start before grade, as they
    // stand in the window), an answer in every box, and the buttons once more to grade what was typed.
    static void work(DrillWindow* window, const DrillFacts& drill, int cycle) {
        auto pressAll = [&] {
            std::vector<QPointer<QWidget>> buttons;
            for (QWidget* w : Reachable(window, "QAbstractButton")) buttons.emplace_back(w);
            for (const QPointer<QWidget>& w : buttons) {
                if (!w || w == window->QuitButton || w == window->PrintButton) continue;
                if (w->isVisible() && w->isEnabled()) click(w);
            }
        };
        pressAll();
        int k = 0;
        for (QWidget* box : Reachable(window, "kit::TextBox")) {
            if (drill.scoreIsBox && box->objectName() == QLatin1String(drill.scoreName)) continue;
            click(box);
            commitText(box, QString::number((cycle + k++) % 20));
        }
        pressAll();
    }
};

MIRUKADO_WATCHED_TEST_MAIN(Cycles)
#include "test_cycles.moc"

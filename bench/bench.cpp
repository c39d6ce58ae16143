// Times what a pupil waits for: building and showing each window, the sheet drills' start and grade
// buttons, a box click on the word problems, an answer on number play and figures, and the credits.
// Each figure stands beside the same work on a bare window of as many plain Qt widgets, built in the
// same run, so that the ratio says what the program adds to what Qt itself costs here.
//
// Run it through scripts/bench (a release build). MIRUKADO_BENCH_RUNS sets the runs per figure.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app_info.h"
#include "composition.h"
#include "drill_frame.h"
#include "kit.h"
#include "main_menu.h"
#include "registry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Shown means painted: the first paint runs before the figure is taken.
void ShowAndPaint(QWidget* window) {
    window->show();
    window->repaint();
    QCoreApplication::processEvents();
}

// One control of a real window, as a plain Qt widget would stand in for it.
struct Part {
    enum Kind { Button, Option, Box, Text, Group, Plain } kind;
    QRect place;  // in the window's coordinates
    QString text;
};

std::vector<Part> Recipe(QWidget* window) {
    std::vector<Part> parts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The inner pieces of a composite control (a box's viewport and scroll bars) come with it.
        bool inner = false;
        for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
            if (qobject_cast<QPlainTextEdit*>(up)) inner = true;
        if (inner) continue;
        Part part{Part::Plain, QRect(w->mapTo(window, QPoint(0, 0)), w->size()), QString()};
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            part = {Part::Option, part.place, radio->text()};
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            part = {Part::Button, part.place, button->text()};
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
            part = {Part::Box, part.place, box->toPlainText()};
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            part = {Part::Text, part.place, label->text()};
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            part = {Part::Group, part.place, group->title()};
        }
        parts.push_back(part);
    }
    return parts;
}

QWidget* BareWindow(const std::vector<Part>& parts, QSize size) {
    auto* window = new QWidget;
    window->resize(size);
    for (const Part& part : parts) {
        QWidget* w = nullptr;
        switch (part.kind) {
            case Part::Button:
                w = new QPushButton(part.text, window);
                break;
            case Part::Option:
                w = new QRadioButton(part.text, window);
                break;
            case Part::Box:
                w = new QPlainTextEdit(part.text, window);
                break;
            case Part::Text:
                w = new QLabel(part.text, window);
                break;
            case Part::Group:
                w = new QGroupBox(part.text, window);
                break;
            case Part::Plain:
                w = new QWidget(window);
                break;
        }
        w->setGeometry(part.place);
    }
    return window;
}

// The most a handler could ask of a bare window: every label and box gets a new text.
void TouchEveryText(QWidget* window, int round) {
    const QString text = QString::number(round % 100);
    for (QLabel* label : window->findChildren<QLabel*>()) label->setText(text);
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) box->setPlainText(text);
}

struct Bare {
    std::vector<Part> parts;
    QSize size;
    double build = 0;  // median build-and-show, ms
    double touch = 0;  // median TouchEveryText, ms
};

// Runs per figure: 25 unless MIRUKADO_BENCH_RUNS says otherwise; main refuses a count it cannot use.
int runsPerFigure = 25;

int Runs() {
    return runsPerFigure;
}

// Every figure needs at least one run to take its median from (and a window to measure beside it).
bool ReadRunsFromEnvironment() {
    if (!qEnvironmentVariableIsSet("MIRUKADO_BENCH_RUNS")) return true;
    const QString value = qEnvironmentVariable("MIRUKADO_BENCH_RUNS");
    bool ok = false;
    const int runs = value.toInt(&ok, 10);
    if (!ok || runs < 1) {
        std::fprintf(stderr,
                     "mirukado_bench: MIRUKADO_BENCH_RUNS must be a whole number of at least 1, not \"%s\"\n",
                     qPrintable(value));
        return false;
    }
    runsPerFigure = runs;
    return true;
}

void Row(const QString& what, int controls, double ms, double bare, const char* bareWhat) {
    if (ms < 0) {
        std::printf("%-34s %5d %10s  (the window has no such control yet)\n", qPrintable(what), controls,
                    "-");
        return;
    }
    std::printf("%-34s %5d %10.3f %10.3f %7.2f  (%s)\n", qPrintable(what), controls, ms, bare,
                bare > 0 ? ms / bare : 0.0, bareWhat);
    std::fflush(stdout);
}

Bare MeasureBare(QWidget* real) {
    Bare bare{Recipe(real), real->size()};
    std::vector<double> build, touch;
    for (int run = 0; run < Runs(); ++run) {
        QWidget* window = nullptr;
        build.push_back(Milliseconds([&] {
            window = BareWindow(bare.parts, bare.size);
            ShowAndPaint(window);
        }));
        touch.push_back(Milliseconds([&] {
            TouchEveryText(window, run);
            window->repaint();
        }));
        delete window;
    }
    bare.build = Median(build);
    bare.touch = Median(touch);
    return bare;
}

// Times a press of the named button of an open drill, with setup before each press untimed.
double MedianPress(Registry& registry, int index, const QString& name,
                   const std::function<void(QWidget*)>& before) {
    std::vector<double> times;
    for (int run = 0; run < Runs(); ++run) {
        QWidget* window = registry.openDrill(index);
        if (before) before(window);
        auto* button = window->findChild<QAbstractButton*>(name);
        if (!button || !button->isVisible() || !button->isEnabled()) {
            // A button that hides itself after use (the paged sheets' start): a fresh window again.
            delete window;
            QCoreApplication::processEvents();
            window = registry.openDrill(index);
            if (before) before(window);
            button = window->findChild<QAbstractButton*>(name);
        }
        if (!button || !button->isVisible() || !button->isEnabled()) return -1;
        times.push_back(Milliseconds([&] {
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            window->repaint();
        }));
    }
    return Median(times);
}

QAbstractButton* Button(QWidget* window, const QString& name) {
    return window->findChild<QAbstractButton*>(name);
}

void Press(QWidget* window, const QString& name) {
    if (QAbstractButton* button = Button(window, name); button && button->isVisible() && button->isEnabled())
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

}  // namespace

int main(int argc, char** argv) {
    if (!ReadRunsFromEnvironment()) return 2;
    // The offscreen platform's note that it cannot raise a window would drown the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text != QLatin1String("This plugin does not support raise()"))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    InstallApplicationInfo();
    Registry registry(std::make_unique<ClockRandom>(), QString());
    registry.setQuitAction([] {});
    RegisterDrills(registry);

    std::printf("%-34s %5s %10s %10s %7s\n", "figure", "ctrls", "median ms", "bare ms", "ratio");
    std::vector<Bare> bares(9);

    // Windows: the menu, then each drill, built afresh and shown each run.
    for (int form = 1; form <= 9; ++form) {
        std::vector<double> times;
        QWidget* real = nullptr;
        for (int run = 0; run < Runs(); ++run) {
            times.push_back(Milliseconds([&] {
                real =
                    form == 1 ? static_cast<QWidget*>(registry.showMainMenu()) : registry.openDrill(form - 2);
                QCoreApplication::processEvents();
                real->repaint();
                QCoreApplication::processEvents();
            }));
            if (run + 1 < Runs()) {
                delete real;
                QCoreApplication::processEvents();
            }
        }
        Bare& bare = bares[static_cast<std::size_t>(form - 1)];
        bare = MeasureBare(real);
        Row(u"Form%1 built and shown"_s.arg(form), int(bare.parts.size()), Median(times), bare.build,
            "bare window built and shown");
        if (form > 1) {
            delete real;
            QCoreApplication::processEvents();
        }
    }

    // The sheet drills: start, then grade what the start laid out (some answers typed).
    for (int form = 4; form <= 9; ++form) {
        const int index = form - 2;
        const Bare& bare = bares[static_cast<std::size_t>(form - 1)];
        const double start = MedianPress(registry, index, u"Command1"_s, nullptr);
        Row(u"Form%1 StartSheet"_s.arg(form), int(bare.parts.size()), start, bare.touch,
            "bare: every text set");
        const double grade = MedianPress(registry, index, u"Command3"_s, [](QWidget* window) {
            Press(window, u"Command1"_s);
            int k = 0;
            for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
                if (box->objectName().startsWith(u"Text1_"_s)) box->setPlainText(QString::number(k++ % 19));
        });
        Row(u"Form%1 GradeSheet"_s.arg(form), int(bare.parts.size()), grade, bare.touch,
            "bare: every text set");
    }

    // A box click on the word problems shows that box's problem.
    {
        const Bare& bare = bares[7];
        QWidget* window = registry.openDrill(6);
        Press(window, u"Command1"_s);
        std::vector<double> times;
        const QList<QPlainTextEdit*> boxes = window->findChildren<QPlainTextEdit*>();
        std::vector<QPlainTextEdit*> grid;
        for (QPlainTextEdit* box : boxes)
            if (!box->objectName().startsWith(u"Text11"_s)) grid.push_back(box);
        for (int run = 0; run < Runs() && !grid.empty(); ++run) {
            QPlainTextEdit* box = grid[static_cast<std::size_t>(run * 37) % grid.size()];
            times.push_back(Milliseconds([&] {
                QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  box->viewport()->rect().center());
                window->repaint();
            }));
        }
        Row(u"Form8 box click"_s, int(bare.parts.size()), times.empty() ? -1 : Median(times), bare.touch,
            "bare: every text set");
    }

    // An answer on number play and on figures: a key of the number pad during a game.
    for (int form : {2, 3}) {
        const Bare& bare = bares[static_cast<std::size_t>(form - 1)];
        const double answer =
            MedianPress(registry, form - 2, kit::indexed("Command2", 3), [](QWidget* window) {
                if (QAbstractButton* start = Button(window, u"Command1"_s);
                    start && start->isVisible() && start->isEnabled())
                    Press(window, u"Command1"_s);
                QAbstractButton* next = Button(window, u"Command4"_s);
                if (next && next->isVisible() && next->isEnabled()) Press(window, u"Command4"_s);
            });
        Row(u"Form%1 answer"_s.arg(form), int(bare.parts.size()), answer, bare.touch, "bare: every text set");
    }

    // The credits, a few runs only: they take seconds by design.
    {
        Form1* menu = registry.showMainMenu();
        std::vector<double> times;
        for (int run = 0; run < 3; ++run) {
            times.push_back(Milliseconds(
                [&] { QTest::mouseClick(menu->Image1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }));
            // The menu drops input stamped before the play ended, and QTest stamps its clicks with a clock
            // of its own that stands still meanwhile: the next click is made after the play.
            QTest::lastMouseTimestamp = static_cast<int>(static_cast<quint32>(QTest::lastMouseTimestamp) +
                                                         static_cast<quint32>(times.back()) + 1);
        }
        Row(u"Form1 credits animation"_s, int(bares[0].parts.size()), Median(times), bares[0].build,
            "bare menu built and shown");
    }
    registry.quit();
    QCoreApplication::processEvents();
    return 0;
}

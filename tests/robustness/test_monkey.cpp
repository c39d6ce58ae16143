// A pupil who presses anything in any order: a seeded stream of clicks, typing, pastes, quits and
// reopenings on every window, with the program's invariants checked after each action.
//
// Replay a failure with the seed it prints: MIRUKADO_MONKEY_SEED=<seed> test_monkey plays:<window>.
// MIRUKADO_MONKEY_ACTIONS sets the number of actions on each window; MIRUKADO_MONKEY_LOG=1 prints the
// actions of a passing run too.
#include <QAbstractButton>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <random>

#include "drill_frame.h"
#include "elapsed_counter.h"
#include "kit.h"
#include "main_menu.h"
#include "registry.h"
#include "robustness_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// An unset, empty or unparsable variable clears ok and gives the fixed seed, so a plain run plays
// the same streams each time. A 0 parses and counts as a real seed.
quint64 SeedFromEnvironment() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("MIRUKADO_MONKEY_SEED").toULongLong(&ok);
    return ok ? seed : 20240601;
}

// Unset, non-numeric, zero and negative values all fall back to 4000.
int ActionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("MIRUKADO_MONKEY_ACTIONS", &ok);
    return ok && actions > 0 ? actions : 4000;
}

// What a first-year pupil's fingers and input method produce.
QString PupilText(std::mt19937_64& rng) {
    // Half-width and full-width digits stand beside kana, blanks and signs. 99999999999 exceeds a
    // 32-bit int, 1E50 a float and 1e400 even a double, and the emoji takes two UTF-16 units.
    static const QStringList pieces = {
        u"0"_s,  u"1"_s,  u"2"_s,           u"3"_s,     u"5"_s,    u"7"_s,    u"9"_s,    u"10"_s, u"100"_s,
        u"０"_s, u"１"_s, u"５"_s,          u"９"_s,    u"１０"_s, u"あ"_s,   u"こ"_s,   u"ん"_s, u"かず"_s,
        u"ー"_s, u" "_s,  u"\u3000"_s,      u"\t"_s,    u"."_s,    u"．"_s,   u"-"_s,    u"＋"_s, u"e"_s,
        u"E"_s,  u"ｅ"_s, u"99999999999"_s, u"1e400"_s, u"1E50"_s, u"🙂"_s, u"漢字"_s,
    };
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<quint64>(n)); };
    QString text;
    // About one text in 25 is a single character repeated 200 to 1999 times.
    if (pick(25) == 0) {
        // A long run of one key held down.
        QString key;
        while (key.size() != 1) key = pieces[pick(int(pieces.size()))];
        // The loop above redraws until the piece is exactly one UTF-16 unit. Pieces such as "10"
        // or the emoji are rejected, since key.at(0) would keep just their first half.
        return QString(200 + pick(1800), key.at(0));
    }
    // Zero to five pieces, so an empty text is a possible result and callers must cope with it.
    const int count = pick(6);
    for (int i = 0; i < count; ++i) text += pieces[pick(int(pieces.size()))];
    return text;
}

// Sixty lines, each with two terms below 100 and an answer below 1000, drawn independently. The
// chained arg() calls draw in a fixed order, so one seed gives one page.
QString PastedPage(std::mt19937_64& rng) {
    QString page;
    for (int line = 0; line < 60; ++line) {
        page += u"%1 ＋ %2 ＝ こたえ は %3　です。\n"_s.arg(rng() % 100).arg(rng() % 100).arg(rng() % 1000);
    }
    return page;
}

}  // namespace

// One generator, rng_, drives the choice of action, the target, the typed text and the drills' own
// random numbers. Adding, dropping or reordering a draw therefore changes every later action of a
// seed. plays() sets up a run, playMenu() or playDrill() performs it with check() after the
// actions, and the first failure ends the loop.
class Monkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CollectMessages(); }

    // The watch itself: a click handler that clicks again must be seen.
    void watchSeesAHandlerInsideAnother() {
        QWidget window;
        auto* outer = new QPushButton(&window);
        auto* inner = new QPushButton(&window);
        outer->setGeometry(0, 0, 40, 20);
        inner->setGeometry(50, 0, 40, 20);
        window.show();
        // The inner click is sent from within the outer button's handler, so its events arrive
        // while the outer release is still being handled.
        QObject::connect(outer, &QPushButton::clicked, inner, [inner] { click(inner); });
        auto* app = static_cast<WatchingApplication*>(QCoreApplication::instance());
        app->clearNested();
        // The plain click comes first, to show that the watch stays silent when nothing is nested;
        // only then does the nested click have to be reported.
        click(inner);
        QVERIFY(app->nested().isEmpty());
        click(outer);
        QVERIFY(!app->nested().isEmpty());
        // The deliberate nesting is removed so that it is not charged to a later test.
        app->clearNested();
    }

    void plays_data() {
        QTest::addColumn<int>("window");  // -1: the main menu, else the drill's launch index
        QTest::newRow("Form1") << -1;
        for (const DrillFacts& drill : Drills()) QTest::newRow(drill.form) << drill.index;
    }

    void plays() {
        QFETCH(int, window);
        // Each window gets its own stream: the menu (-1) adds 0, drill 0 adds 1, and so on. The
        // offset is added again on replay, so the base seed is the one to pass in.
        seed_ = SeedFromEnvironment() + static_cast<quint64>(window + 1);
        rng_.seed(seed_);
        log_.clear();
        failure_.clear();
        auto* app = static_cast<WatchingApplication*>(QCoreApplication::instance());
        app->clearNested();
        // Discards messages logged before this run, which the first check() would otherwise report
        // as its own.
        TakeMessages();

        Program program;
        program_ = &program;
        program.menu();
        // The menu gets a fifth of the actions, 800 of the default 4000. A setting below 5 leaves
        // it none.
        const int actions = window < 0 ? ActionsFromEnvironment() / 5 : ActionsFromEnvironment();
        if (window < 0) {
            playMenu(actions);
        } else {
            // The launch index doubles as the position in Drills(), so that table must stay in
            // index order.
            drill_ = &Drills()[static_cast<std::size_t>(window)];
            playDrill(actions);
        }
        // program is a local, so the pointer to it must not outlive this call. It is reset before
        // QFAIL, which returns from the function.
        program_ = nullptr;
        drill_ = nullptr;
        if (!failure_.isEmpty() || qEnvironmentVariableIsSet("MIRUKADO_MONKEY_LOG")) {
            fprintf(stderr, "monkey failed with MIRUKADO_MONKEY_SEED=%llu (this window's stream: %llu)\n",
                    static_cast<unsigned long long>(SeedFromEnvironment()),
                    static_cast<unsigned long long>(seed_));
            fprintf(stderr, "actions:\n");
            for (int i = 0; i < log_.size(); ++i) fprintf(stderr, "  %5d %s\n", i, qPrintable(log_[i]));
            if (!failure_.isEmpty()) QFAIL(qPrintable(failure_));
        }
    }

private:
    // Gives 0 to n - 1. n must be positive, because 0 would divide by zero.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<quint64>(n)); }

    // Returns null for an empty list, without using up a draw; callers test for that before
    // acting.
    template <class T>
    T* any(const std::vector<T*>& items) {
        return items.empty() ? nullptr : items[static_cast<std::size_t>(pick(int(items.size())))];
    }

    // The drills draw from a stream of the same seed, never from a fixed value.
    void feedRandom() {
        // The shift keeps 24 bits and 16777216 is 2 to the 24th, so values run from 0 to
        // 16777215/16777216. A float holds each of them exactly, so none rounds up to 1.
        while (program_->random().pending() < 64)
            program_->random().push(static_cast<float>(static_cast<double>(rng_() >> 40) / 16777216.0));
    }

    // Called before the action is performed, so the last entry in the log is the action that led
    // to a failure.
    void record(const QString& action) { log_ << action; }

    static QString nameOf(QWidget* w) {
        return u"%1.%2"_s.arg(
            w->window()->objectName(),
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }

    void playMenu(int actions) {
        Form1* menu = program_->registry().mainMenu();
        bool creditsPlayed = false;
        for (int i = 0; i < actions && failure_.isEmpty(); ++i) {
            feedRandom();
            menu = program_->registry().mainMenu();
            const int choice = pick(100);
            // The choice has already been drawn by now, so the credits take the place of whatever
            // that draw would have done.
            if (!creditsPlayed && i == actions / 2) {
                // The credits take seconds: once a run. The monkey's next click comes after they end.
                record(u"click Form1.Image1 (credits)"_s);
                QElapsedTimer took;
                took.start();
                click(menu->Image1);
                advanceInputClock(took.elapsed());
                creditsPlayed = true;
            } else if (choice < 60) {
                // The drill may be open already; check() then verifies that no second window
                // appeared.
                const int index = pick(8);
                record(u"launch %1"_s.arg(index));
                click(menu->Command1[static_cast<std::size_t>(index)]);
            } else if (choice < 80) {
                // Pictures and labels other than the background, which plays the credits.
                std::vector<QWidget*> targets;
                for (QWidget* w : Reachable(menu, "QLabel"))
                    if (w != menu->Image1) targets.push_back(w);
                QWidget* target = any(targets);
                // With nothing to click the round is spent without an action or a check.
                if (!target) continue;
                record(u"click "_s + nameOf(target));
                click(target);
            } else if (choice < 95) {
                // Close an open drill with its quit button.
                std::vector<QWidget*> open;
                for (int d = 0; d < Registry::kDrillCount; ++d)
                    if (QWidget* w = program_->registry().drill(d)) open.push_back(w);
                QWidget* drill = any(open);
                if (!drill) continue;
                record(u"quit "_s + drill->objectName());
                click(static_cast<DrillWindow*>(drill)->QuitButton);
                settle();
            } else {
                record(u"settle"_s);
                settle();
            }
            check();
        }
    }

    // Null once the drill has been closed. It is looked up afresh for each action, because a quit
    // or close may have ended the earlier window.
    DrillWindow* current() { return static_cast<DrillWindow*>(program_->registry().drill(drill_->index)); }

    void reopen() {
        record(u"launch %1"_s.arg(drill_->index));
        program_->launch(drill_->index);
    }

    void playDrill(int actions) {
        reopen();
        for (int i = 0; i < actions && failure_.isEmpty(); ++i) {
            feedRandom();
            DrillWindow* window = current();
            // A round that finds the drill closed is spent on reopening it, so quitting does not
            // end the run.
            if (!window) {
                reopen();
                check();
                continue;
            }
            act(window);
            check();
        }
    }

    std::vector<QWidget*> typingBoxes(DrillWindow* window) {
        std::vector<QWidget*> boxes;
        for (QWidget* w : Reachable(window, "kit::TextBox")) {
            // The score box shows what the program wrote; typing there proves nothing.
            if (drill_->scoreIsBox && w->objectName() == QLatin1String(drill_->scoreName)) continue;
            boxes.push_back(w);
        }
        return boxes;
    }

    // The bounds are cumulative, in thousandths: below 380 is a button click (38%), 380 to 619
    // typing (24%), and 920 to 944 the quit button (2.5%). A branch that finds no target does
    // nothing, and the action still counts.
    void act(DrillWindow* window) {
        const int choice = pick(1000);
        if (choice < 380) {
            std::vector<QWidget*> buttons;
            for (QWidget* w : Reachable(window, "QAbstractButton"))
                if (w != window->QuitButton && w != window->PrintButton) buttons.push_back(w);
            if (QWidget* button = any(buttons)) {
                record(u"click "_s + nameOf(button));
                click(button);
            }
        } else if (choice < 620) {
            // Mostly the answer boxes; the worksheet header's date and name now and then.
            std::vector<QWidget*> boxes = typingBoxes(window);
            std::vector<QWidget*> answers;
            for (QWidget* w : boxes)
                if (!w->objectName().startsWith(u"Text11"_s)) answers.push_back(w);
            // Three times in four the choice is narrowed to the answers; otherwise, or when there
            // are none, every typing box is a candidate.
            if (!answers.empty() && pick(4) != 0) boxes = answers;
            if (QWidget* box = any(boxes)) {
                const QString text = PupilText(rng_);
                if (pick(3) == 0) {
                    record(u"retype %1 \"%2\""_s.arg(nameOf(box), text.left(40)));
                    retype(box, text);
                } else {
                    // The log shows just the first 40 characters, so the full length is given as
                    // well.
                    record(
                        u"type %1 \"%2\" (%3 characters)"_s.arg(nameOf(box), text.left(40)).arg(text.size()));
                    commitText(box, text);
                }
            }
        } else if (choice < 650) {
            if (QWidget* box = any(typingBoxes(window))) {
                static const std::array keys = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace,
                                                Qt::Key_Delete, Qt::Key_Tab,   Qt::Key_Space,
                                                Qt::Key_Left,   Qt::Key_Home,  Qt::Key_Escape};
                const Qt::Key key = keys[static_cast<std::size_t>(pick(int(keys.size())))];
                record(u"key %1 in %2"_s.arg(int(key)).arg(nameOf(box)));
                box->setFocus();
                QTest::keyClick(box, key);
            }
        } else if (choice < 660) {
            if (QWidget* box = any(typingBoxes(window))) {
                record(u"paste a page into "_s + nameOf(box));
                // The clipboard is filled right before the shortcut, so what is pasted depends on
                // the seed and not on earlier contents.
                QGuiApplication::clipboard()->setText(PastedPage(rng_));
                box->setFocus();
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            }
        } else if (choice < 800) {
            // Answer boxes answer a click (the word problems show theirs); the score box too.
            if (QWidget* box = any(Reachable(window, "kit::TextBox"))) {
                record(u"click "_s + nameOf(box));
                click(box);
            }
        } else if (choice < 860) {
            if (QWidget* target = any(Reachable(window, "QLabel"))) {
                record(u"click "_s + nameOf(target));
                click(target);
            }
        } else if (choice < 920) {
            // Hours with the window open: the timer's ticks, many at once now and then.
            auto* counter = window->findChild<ElapsedCounter*>();
            if (counter && counter->Timer1->isActive()) {
                // One time in ten 2000 ticks, otherwise 1 to 5. They are called directly, without
                // waiting for the timer.
                const int ticks = pick(10) == 0 ? 2000 : 1 + pick(5);
                record(u"tick %1"_s.arg(ticks));
                // The timer is tested before every tick, since a tick may itself stop it.
                for (int t = 0; t < ticks && counter->Timer1->isActive(); ++t) counter->TickClock();
            }
        } else if (choice < 945) {
            record(u"quit"_s);
            click(window->QuitButton);
            settle();
        } else if (choice < 955) {
            record(u"close box"_s);
            window->close();
            settle();
        } else if (choice < 985) {
            // The menu's launch button of this drill or another while this one is open.
            const int index = pick(3) == 0 ? pick(8) : drill_->index;
            record(u"launch %1"_s.arg(index));
            click(program_->registry().mainMenu()->Command1[static_cast<std::size_t>(index)]);
        } else {
            record(u"settle"_s);
            settle();
        }
    }

    // Keeps the first reason, as later ones may merely follow from it. It stores the text instead
    // of using QFAIL, which would return from this helper alone and let the run go on.
    void fail(const QString& why) {
        if (failure_.isEmpty()) failure_ = why;
    }

    // Looks at every drill, not just the one being played, since any of them can be opened through
    // the menu.
    void check() {
        auto* app = static_cast<WatchingApplication*>(QCoreApplication::instance());
        if (!app->nested().isEmpty()) fail(u"a handler ran inside another: "_s + app->nested().join(u"; "_s));
        const QStringList messages = TakeMessages();
        if (!messages.isEmpty()) fail(u"logged: "_s + messages.join(u"; "_s));
        for (const DrillFacts& drill : Drills()) {
            // Counts the visible top-level windows by name, because the registry gives one window
            // per drill and would not reveal a duplicate.
            int open = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(drill.form) && top->isVisible()) ++open;
            if (open > 1) fail(u"%1 is open %2 times"_s.arg(QLatin1String(drill.form)).arg(open));
            QWidget* window = program_->registry().drill(drill.index);
            if (!window) continue;
            if (!window->isVisible())
                fail(u"%1 is registered as open but hidden"_s.arg(QLatin1String(drill.form)));
            // The score is checked after every action, so it must be well formed at all times, not
            // just after grading.
            if (auto* score = window->findChild<QWidget*>(QLatin1String(drill.scoreName))) {
                QString why;
                if (!IsScoreText(textOf(score), drill, &why)) fail(why);
            }
            if (drill.hasCounter) {
                // The star accepts an empty label; a sign, a blank or a full-width digit fails.
                static const QRegularExpression digits(u"^[0-9]*$"_s);
                auto* label = window->findChild<QLabel*>(u"Label4"_s);
                if (label && !digits.match(label->text()).hasMatch())
                    fail(u"elapsed time of %1 reads \"%2\""_s.arg(QLatin1String(drill.form), label->text()));
            }
        }
    }

    Program* program_ = nullptr;
    // Null while the menu is played; current(), typingBoxes() and act() need it set.
    const DrillFacts* drill_ = nullptr;
    // The seed with the window's offset already added, kept for the failure report.
    quint64 seed_ = 0;
    std::mt19937_64 rng_;
    QStringList log_;
    QString failure_;
};

// The main() made here creates the WatchingApplication that the casts of
// QCoreApplication::instance() above rely on.
MIRUKADO_WATCHED_TEST_MAIN(Monkey)
#include "test_monkey.moc"

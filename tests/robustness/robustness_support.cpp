/*
 * Gives the robustness tests their means of observation. WatchingApplication notes input and timer
 * events delivered while another one is still being handled, and a message handler gathers what Qt
 * logs until TakeMessages fetches it. A table of facts about the drills drives the check of score
 * texts, and Reachable lists the widgets a user could operate at that moment.
 */
#include "robustness_support.h"

#include <QEvent>
#include <QMutex>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

bool Watched(QObject* receiver, QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            // The window system's window hands the event on to the widget in a nested call of its own.
            return receiver->isWidgetType();
        case QEvent::Timer:
            return qobject_cast<QTimer*>(receiver) != nullptr;
        default:
            return false;
    }
}

QString Describe(QObject* receiver, QEvent* event) {
    return u"%1 to %2 (%3)"_s.arg(int(event->type()))
        .arg(receiver->objectName(), QString::fromLatin1(receiver->metaObject()->className()));
}

// Qt may call the message handler from any thread, so the list is touched only under this lock.
QMutex messagesMutex;
QStringList messages;

// Debug and info texts are printed but not kept; warnings and worse are both kept and printed.
void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    // The offscreen platform cannot raise a window; that says nothing about the program.
    if (text == QLatin1String("This plugin does not support raise()")) return;
    QMutexLocker lock(&messagesMutex);
    messages << text;
    fprintf(stderr, "logged: %s\n", qPrintable(text));
}

}  // namespace

bool WatchingApplication::notify(QObject* receiver, QEvent* event) {
    if (!Watched(receiver, event->type())) return QApplication::notify(receiver, event);
    // Tested before the depth is raised, so only an event arriving during another is noted. If a
    // click opens a nested event loop and a timer fires in it, the entry reads "timer inside
    // click".
    if (depth_ > 0) nested_ << Describe(receiver, event) + u" inside "_s + outer_;
    const QString outerBefore = outer_;
    // Described before delivery, because the handler may delete the receiver. Deeper events keep
    // naming the outermost one.
    if (depth_ == 0) outer_ = Describe(receiver, event);
    ++depth_;
    const bool done = QApplication::notify(receiver, event);
    --depth_;
    outer_ = outerBefore;
    return done;
}

void CollectMessages() {
    qInstallMessageHandler(Collect);
}

QStringList TakeMessages() {
    QMutexLocker lock(&messagesMutex);
    QStringList taken;
    // The swap empties the list under the lock, so a message is returned once.
    taken.swap(messages);
    return taken;
}

const std::vector<DrillFacts>& Drills() {
    // The blanks in prefixes and suffixes matter, as IsScoreText matches them exactly.
    static const std::vector<DrillFacts> drills = {
        {0, "Form2", "Command3", "Command6", "Text1", QString(), u"てん／100てん"_s, 100, 10, false, true},
        {1, "Form3", "Command3", "Command5", "Text1", QString(), u"てん／100てん"_s, 100, 10, false, true},
        {2, "Form4", "Command2", "Command5", "Label9", QString(), u"  てん "_s, 100, 5, true, false},
        {3, "Form5", "Command2", "Command5", "Label9", QString(), u" てん "_s, 100, 5, true, false},
        {4, "Form6", "Command2", "Command5", "Label17", QString(), u"  てん "_s, 100, 1, true, false},
        {5, "Form7", "Command2", "Command5", "Label9", QString(), u"  てん "_s, 100, 1, true, false},
        {6, "Form8", "Command2", "Command5", "Label9", u" "_s, u"  てん "_s, 1000, 10, true, false},
        {7, "Form9", "Command2", "Command5", "Label17", QString(), u"  てん "_s, 100, 1, true, false},
    };
    return drills;
}

bool IsScoreText(const QString& text, const DrillFacts& drill, QString* why) {
    // No score yet is valid. Otherwise "70てん／100てん" passes for Form2, while 75 fails the step of
    // 10, 110 the maximum, and "070" the pattern. A number too big for int fails through ok. The
    // reason is written only on failure.
    if (text.isEmpty()) return true;
    const QRegularExpression shape(u"^"_s + QRegularExpression::escape(drill.scorePrefix) +
                                   u"(0|[1-9][0-9]*)"_s + QRegularExpression::escape(drill.scoreSuffix) +
                                   u"$"_s);
    const auto match = shape.match(text);
    bool ok = false;
    const int value = match.hasMatch() ? match.captured(1).toInt(&ok) : -1;
    if (ok && value <= drill.scoreMax && value % drill.scoreStep == 0) return true;
    *why = u"score text \"%1\" of %2 is not a multiple of %3 from 0 to %4 with its suffix"_s
               .arg(text, QString::fromLatin1(drill.form))
               .arg(drill.scoreStep)
               .arg(drill.scoreMax);
    return false;
}

std::vector<QWidget*> Reachable(QWidget* window, const char* className) {
    std::vector<QWidget*> found;
    if (!window || !window->isVisible()) return found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The last test leaves out children that are windows of their own, such as dialogs.
        if (w->inherits(className) && w->isVisible() && w->isEnabled() && w->window() == window)
            found.push_back(w);
    }
    return found;
}

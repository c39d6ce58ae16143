#include "focus_change_commits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace kit {

namespace {

// When the focus moves, Qt 6.4.2 first commits the composition it holds into the box that loses the
// focus. With ibus (seen with Mozc 2.28 on Debian 12) that goes wrong twice:
// - Qt then resets the input method, and ibus commits the same text once more a moment later, into
//   whichever box has the focus by then. That repeat is dropped.
// - Qt's plug-in keeps a composition the pupil cancelled with Esc, and commits it all the same. That
//   commit is taken out again as the focus leaves.
// fcitx5 does neither; whatever else comes from an input method or the keyboard goes through.
class FocusChangeCommits : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::InputMethod:
                return inputMethod(watched, static_cast<QInputMethodEvent*>(event));
            case QEvent::KeyPress:
                // Typed without an input method: whatever it would have repeated is past.
                awaited_.clear();
                break;
            case QEvent::FocusOut:
                if (committedBy_ == watched) focusLeftAfterCommit(static_cast<QWidget*>(watched));
                break;
            default:
                break;
        }
        return false;
    }

private:
    enum class Commit { OfComposition, OfCancelled };

    bool inputMethod(QObject* box, QInputMethodEvent* event) {
        const QString& commit = event->commitString();
        const QString& preedit = event->preeditString();
        const bool wasComposing = composingBox_ == box;
        if (!awaited_.isEmpty()) {
            if (!wasComposing && preedit.isEmpty() && commit == awaited_ && event->replacementLength() == 0 &&
                awaitedSince_.elapsed() < kRepeatComesWithinMs) {
                awaited_.clear();
                event->accept();
                return true;
            }
            // The input method has moved on: a composition or another commit.
            if (!preedit.isEmpty() || !commit.isEmpty()) awaited_.clear();
        }
        if (!commit.isEmpty() && preedit.isEmpty()) {
            if (wasComposing)
                noteCommit(box, commit, Commit::OfComposition);
            else if (cancelledBox_ == box && commit == cancelled_)
                noteCommit(box, commit, Commit::OfCancelled);
        }
        if (!commit.isEmpty()) cancelledBox_ = nullptr;
        if (!preedit.isEmpty()) {
            composingBox_ = box;
            composition_ = preedit;
            cancelledBox_ = nullptr;
        } else if (wasComposing) {
            // A composition that ends without a commit was cancelled.
            if (commit.isEmpty()) {
                cancelledBox_ = box;
                cancelled_ = composition_;
            }
            composingBox_ = nullptr;
        }
        return false;
    }

    // A commit followed by the loss of the focus in the same turn of the event loop is Qt's commit on the
    // way out; one that came earlier is the pupil's.
    void noteCommit(QObject* box, const QString& text, Commit kind) {
        if (committedNow_.isEmpty())
            QMetaObject::invokeMethod(
                this, [this] { committedNow_.clear(); }, Qt::QueuedConnection);
        committedBy_ = box;
        committedNow_ = text;
        kind_ = kind;
    }

    void focusLeftAfterCommit(QWidget* box) {
        if (committedNow_.isEmpty()) return;
        const QString text = committedNow_;
        committedNow_.clear();
        if (kind_ == Commit::OfComposition) {
            awaited_ = text;
            awaitedSince_.start();
            return;
        }
        // The cancelled text stands just before the cursor, where the commit put it.
        if (!box->inputMethodQuery(Qt::ImTextBeforeCursor).toString().endsWith(text)) return;
        QInputMethodEvent removal;
        removal.setCommitString(QString(), -static_cast<int>(text.size()), static_cast<int>(text.size()));
        QCoreApplication::sendEvent(box, &removal);
    }

    // The repeat comes within milliseconds; an input method that sends none must not keep a later, real
    // commit of the same text waiting to be dropped.
    static constexpr qint64 kRepeatComesWithinMs = 2000;

    // Only the box with the focus composes.
    QPointer<QObject> composingBox_;
    QString composition_;
    QPointer<QObject> cancelledBox_;
    QString cancelled_;
    // Until the event loop's next turn.
    QPointer<QObject> committedBy_;
    QString committedNow_;
    Commit kind_ = Commit::OfComposition;
    QString awaited_;
    QElapsedTimer awaitedSince_;
};

}  // namespace

void mendCommitsOnFocusChange(QWidget* box) {
    // One filter serves every box, for the whole run.
    static auto* filter = new FocusChangeCommits;
    box->installEventFilter(filter);
}

}  // namespace kit

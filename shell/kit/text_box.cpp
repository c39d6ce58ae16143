#include "text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>

#include "focus_change_commits.h"

namespace kit {

TextBox::TextBox(QWidget* parent, bool multiLine) : QPlainTextEdit(parent), multiLine_(multiLine) {
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    document()->setDocumentMargin(1);
    mendCommitsOnFocusChange(this);
}

void TextBox::setText(const QString& text) {
    setPlainText(text);
    // A box lower than its line keeps the scroll of the pupil's last entry; what the program writes must
    // show from its first line. Moving the cursor lays the whole box out again, so it is moved only
    // where it does not stand at the start already: a sheet's start empties a hundred boxes.
    if (textCursor().position() != 0) moveCursor(QTextCursor::Start);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void TextBox::setAlignment(Qt::Alignment align) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(align);
    document()->setDefaultTextOption(option);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!multiLine_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

// Qt 6.4.2 crashes inside its own insertion when a paste brings no text (an empty X11 clipboard, or one
// holding only an image), so only text ever reaches the box, and nothing else of the paste is kept.
void TextBox::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    QString pasted = source->text();
    if (!multiLine_) pasted.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QString());
    insertPlainText(pasted);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    // A click is the left button's; the others only edit or open the context menu.
    if (event->button() == Qt::LeftButton) emit clicked();
}

TextBox* textBox(QWidget* parent, const QString& name, const Twips& place, const Look& look, bool multiLine) {
    auto* t = new TextBox(parent, multiLine);
    t->setObjectName(name);
    Look boxLook = look;
    if (!boxLook.back)
        boxLook.back = QApplication::palette().color(QPalette::Base);  // the system's window colour
    applyLook(t, boxLook);
    t->setAutoFillBackground(false);
    t->setAlignment(look.align & Qt::AlignHorizontal_Mask);
    t->setGeometry(toPixels(place));
    return t;
}

}  // namespace kit

#pragma once

#include <QPlainTextEdit>
#include <QString>

#include "look.h"
#include "twips.h"

namespace kit {

// A text box. Single-line boxes ignore Enter and take pasted text on one line; multi-line boxes start a
// new line on Enter. Tab always moves the focus on.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, bool multiLine);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    bool isMultiLine() const { return multiLine_; }
    void setAlignment(Qt::Alignment align);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;

signals:
    // A mouse click in the box (keyboard focus alone does not send it).
    void clicked();

private:
    bool multiLine_;
};

TextBox* textBox(QWidget* parent, const QString& name, const Twips& place, const Look& look, bool multiLine);

}  // namespace kit

#pragma once

class QWidget;
class QPrinter;

// Prints the window's image, as the pupil sees it, scaled to fit one page of the default printer.
// With no default printer nothing is printed and one line goes to standard error. Returns whether a
// page was sent.
bool PrintWindowImage(QWidget* window);

// The same onto a printer the caller has set up (a PDF file, say).
bool PrintWindowImageTo(QWidget* window, QPrinter& printer);

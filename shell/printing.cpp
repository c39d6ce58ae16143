/*
 * Grabs a window into a pixmap and paints it as a single page; the default-printer function builds
 * the QPrinter and hands it to the other one.
 */
#include "printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <cstdio>

bool PrintWindowImageTo(QWidget* window, QPrinter& printer) {
    const QPixmap image = window->grab();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    // The painter does the scaling, from the page's top left corner: an 800 by 600 image on a 4000
    // by 6000 page fills 4000 by 3000.
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    return painter.end();
}

bool PrintWindowImage(QWidget* window) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        std::fputs("pelrod01: no default printer; nothing printed\n", stderr);
        return false;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(window->windowTitle());
    return PrintWindowImageTo(window, printer);
}

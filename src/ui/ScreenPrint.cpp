#include "ui/ScreenPrint.h"

#include "ui/Form.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace vendora::ui {

QPointF screenPrintOffset(const QSizeF& pageTwips, const QSizeF& windowTwips) {
    return {(pageTwips.width() - windowTwips.width()) / 2, (pageTwips.height() - windowTwips.height()) / 2};
}

bool ImprimirPantalla(Form* window, QLabel* pictureHolder, Services& services, const std::function<void()>& prepare,
                      const std::function<void()>& finish) {
    if (prepare) prepare();
    QApplication::processEvents();
    const QImage screen = services.captureScreen();
    services.setClipboardImage(screen);
    QApplication::processEvents();
    QImage picture = services.clipboardImage();
    if (picture.isNull()) picture = screen;
    if (pictureHolder) pictureHolder->setPixmap(QPixmap::fromImage(picture));

    const QSizeF windowTwips = window->sizeTwips();
    PrintJob job;
    job.title = window->windowTitle();
    job.orientation = QPageLayout::Landscape;
    job.paint = [picture, windowTwips](QPainter& painter, const QSizeF& page, int) {
        // The picture keeps its natural size, placed by the window's size. A screen larger than
        // the page (today's screens are) is shrunk to fit and centred, so nothing is cut off.
        QSizeF size(Twips::fromPixels(picture.width()), Twips::fromPixels(picture.height()));
        QPointF at = screenPrintOffset(page, windowTwips);
        if (size.width() > page.width() || size.height() > page.height()) {
            size.scale(page, Qt::KeepAspectRatio);
            at = QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2);
        }
        painter.drawImage(QRectF(at, size), picture);
        return false;
    };
    const bool printed = services.print(window, job);
    if (finish) finish();
    return printed;
}

}  // namespace vendora::ui

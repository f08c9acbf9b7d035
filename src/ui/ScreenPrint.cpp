// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenPrint.h"

#include "ui/Form.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace vendora::ui {

// The picture is scaled by a single factor, the smaller of the page-to-picture ratios, and the
// leftover space is split evenly on both sides. For example, a 15840 × 12240 twip page and a 1920
// × 1080 picture give a factor of 8.25, a size of 15840 × 8910, and a top offset of (12240 − 8910)
// / 2 = 1665.
QRectF screenPrintPlace(const QSizeF& pageTwips, const QSizeF& pictureSize) {
    // An empty picture gets a null rectangle, so nothing is drawn on the page.
    if (pictureSize.isEmpty()) return {};
    const QSizeF size = pictureSize.scaled(pageTwips, Qt::KeepAspectRatio);
    return {QPointF((pageTwips.width() - size.width()) / 2, (pageTwips.height() - size.height()) / 2), size};
}

QRect windowPartOfScreen(const QImage& screen, const QWidget& window) {
    const QScreen* on = window.screen();
    if (!on || screen.isNull()) return screen.rect();
    // The picture may have more pixels than the screen has logical ones (a scaled display).
    const QRect screenArea = on->geometry();
    // Pixels per logical unit on each axis. For example, a 3840-pixel picture of a screen 1920
    // units wide gives 2, so a frame at x 100 and width 800 covers picture columns 200 to 1800.
    const double sx = double(screen.width()) / screenArea.width();
    const double sy = double(screen.height()) / screenArea.height();
    // The frame includes the window's decorations. It is moved into the screen's own coordinates
    // because a screen that is not the first one does not start at 0,0.
    const QRect frame = window.frameGeometry().translated(-screenArea.topLeft());
    const QRect part = QRectF(frame.x() * sx, frame.y() * sy, frame.width() * sx, frame.height() * sy)
                           .toAlignedRect()
                           .intersected(screen.rect());
    // A part of one pixel or less means the window is not on the picture, so the whole picture is
    // used.
    return part.width() > 1 && part.height() > 1 ? part : screen.rect();
}

bool ImprimirPantalla(Form* window, QLabel* pictureHolder, Services& services, const std::function<void()>& prepare,
                      const std::function<void()>& finish) {
    // Events are processed so that whatever `prepare` changed is painted before the screen is
    // captured.
    if (prepare) prepare();
    QApplication::processEvents();
    const QImage screen = services.captureScreen();
    services.setClipboardImage(screen);
    QApplication::processEvents();
    // The picture is read back from the clipboard. When the clipboard gives nothing, the captured
    // screen is used directly.
    QImage picture = services.clipboardImage();
    if (picture.isNull()) picture = screen;
    if (pictureHolder) pictureHolder->setPixmap(QPixmap::fromImage(picture));
    const QImage printed = picture.copy(windowPartOfScreen(picture, *window));

    PrintJob job;
    job.title = window->windowTitle();
    job.orientation = QPageLayout::Landscape;
    // The cropped picture is captured by value, so the job stays valid after this function
    // returns. It returns false because there is only one page.
    job.paint = [printed](QPainter& painter, const QSizeF& page, int) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(screenPrintPlace(page, printed.size()), printed);
        return false;
    };
    const bool done = services.print(window, job);
    // `finish` runs whether or not anything was printed.
    if (finish) finish();
    return done;
}

}  // namespace vendora::ui

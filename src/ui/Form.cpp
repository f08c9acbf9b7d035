// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Form.h"

#include "core/Gradient.h"
#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

namespace vendora::ui {

// The window starts at its design size, so both ratios are 1.0 and every control's pixels match
// its twips at first. A caption-less window is announced by its object name.
Form::Form(QWidget* parent, const QString& objectName, const QString& caption, QSizeF designTwips)
    : QWidget(parent, Qt::Window), design_(designTwips) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAccessibleName(caption.isEmpty() ? objectName : caption);
    resize(Twips::toPixels(design_.width()), Twips::toPixels(design_.height()));
}

void Form::place(QWidget* control, double left, double top, double width, double height) {
    // operator[] creates an entry for a new control with fontPoints 0, so placing alone leaves the
    // control's font untouched until setControlFont().
    Placed& placed = placed_[control];
    placed.twips = QRectF(left, top, width, height);
    applyGeometry(control, placed);
}

QRectF Form::designGeometry(QWidget* control) const {
    // An unplaced control gets a default Placed, so the result is an empty rectangle.
    return placed_.value(control).twips;
}

QPushButton* Form::addButton(QWidget* holder, const QString& name, int index, const QString& caption,
                             const QRectF& twips, const FontSpec& font, std::function<void()> onClick) {
    auto* button = add<QPushButton>(holder, name, index, caption, twips, font);
    // The form is the connection's context, so the handler is dropped when the form is destroyed.
    connect(button, &QPushButton::clicked, this, std::move(onClick));
    return button;
}

Form::CountMarks Form::addCountMarks(QWidget* holder, const QString& minusName, int minusIndex,
                                     const QRectF& minusTwips, const QString& plusName, int plusIndex,
                                     const QRectF& plusTwips, const FontSpec& font, Qt::Alignment alignment) {
    CountMarks marks;
    marks.minus = add<QLabel>(holder, minusName, minusIndex, QStringLiteral("-"), minusTwips, font);
    marks.plus = add<QLabel>(holder, plusName, plusIndex, QStringLiteral("+"), plusTwips, font);
    marks.minus->setAlignment(alignment);
    marks.plus->setAlignment(alignment);
    return marks;
}

void Form::setControlFont(QWidget* control, const FontSpec& spec) {
    // The QFont holds only family and style. The point size is kept apart and set by
    // applyGeometry(), scaled to the window.
    QFont font(spec.family);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    Placed& placed = placed_[control];
    placed.font = font;
    placed.fontPoints = spec.points;
    // A control with a null design rectangle (never placed) takes its current pixel geometry
    // converted to twips. It is registered at its present place instead of being moved to the
    // origin with no size.
    if (placed.twips.isNull()) {
        const QRect g = control->geometry();
        placed.twips = QRectF(Twips::fromPixels(g.x()), Twips::fromPixels(g.y()), Twips::fromPixels(g.width()),
                              Twips::fromPixels(g.height()));
    }
    applyGeometry(control, placed);
}

void Form::setRescaling(bool on) {
    rescaling_ = on;
    // Applied at once, so switching rescaling off snaps every control back to its design pixels.
    relayout();
}

void Form::resizeTwips(double width, double height) {
    resize(Twips::toPixels(width), Twips::toPixels(height));
}

QSizeF Form::sizeTwips() const {
    return {Twips::fromPixels(width()), Twips::fromPixels(height())};
}

double Form::ratioX() const {
    const int designPixels = Twips::toPixels(design_.width());
    // Current width over the design width in pixels. If the design is 640 pixels wide, a 960-pixel
    // window gives 1.5. Rescaling off, or a zero design width, gives 1.
    return rescaling_ && designPixels > 0 ? double(width()) / designPixels : 1.0;
}

double Form::ratioY() const {
    const int designPixels = Twips::toPixels(design_.height());
    return rescaling_ && designPixels > 0 ? double(height()) / designPixels : 1.0;
}

void Form::applyGeometry(QWidget* control, const Placed& placed) const {
    const double rx = ratioX();
    const double ry = ratioY();
    const QRectF& t = placed.twips;
    // Each twips value is scaled first and converted to pixels once, so every edge is rounded a
    // single time.
    control->setGeometry(QRect(Twips::toPixels(t.left() * rx), Twips::toPixels(t.top() * ry),
                               Twips::toPixels(t.width() * rx), Twips::toPixels(t.height() * ry)));
    if (placed.fontPoints > 0) {
        QFont font = placed.font;
        // The smaller ratio keeps text inside its control both ways. With ratios 1.5 and 1.2, the
        // font grows by 1.2. It never falls below 1 point.
        font.setPointSizeF(std::max(1.0, Twips::fontPoints(placed.fontPoints) * std::min(rx, ry)));
        control->setFont(font);
    }
}

void Form::relayout() {
    // Every placed control is redone, those inside frames included, in no set order.
    for (auto it = placed_.cbegin(); it != placed_.cend(); ++it) applyGeometry(it.key(), it.value());
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void Form::setGradient(int red, int green, int blue) {
    gradient_ = true;
    gradientRed_ = red;
    gradientGreen_ = green;
    gradientBlue_ = blue;
    update();
}

void Form::paintEvent(QPaintEvent* event) {
    if (!gradient_) {
        QWidget::paintEvent(event);
        return;
    }
    // The bands are laid out for the screen's height, so every window with the same multipliers
    // shows the same bands; the last ones reach past a window shorter than the screen.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // The bands always span the screen's height whatever the window's height. They start 2 pixels
    // left of the window and end 2 past the wider of window and screen, so no edge is left
    // unpainted.
    const int screenHeight = Twips::screenPixels().height();
    const int right = std::max(width(), Twips::screenPixels().width()) + 2;
    for (const core::GradientBand& band :
         core::gradientBands(screenHeight, gradientRed_, gradientGreen_, gradientBlue_)) {
        painter.setBrush(QColor(band.red, band.green, band.blue));
        painter.drawRect(QRect(QPoint(-2, band.top), QPoint(right, band.bottom)));
    }
}

void Form::keyPressEvent(QKeyEvent* event) {
    const auto usable = [](QAbstractButton* button) { return button && button->isVisible() && button->isEnabled(); };
    // Only a bare Esc, and only while the cancel button is visible and enabled; otherwise Esc goes
    // to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && usable(cancel_)) {
        cancel_->click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A push button answers only Space by itself: Enter presses the focused button too, as
        // the keyboard user expects, and otherwise the window's default button. Option buttons
        // and check boxes are not pressed by Enter: there it means the default button.
        auto* focused = focusWidget();
        // qobject_cast checks the type before the static_cast, so check boxes and option buttons
        // fall through to the default button.
        if ((qobject_cast<QPushButton*>(focused) || qobject_cast<QToolButton*>(focused)) &&
            usable(static_cast<QAbstractButton*>(focused))) {
            static_cast<QAbstractButton*>(focused)->click();
            return;
        }
        if (usable(default_)) {
            default_->click();
            return;
        }
    }
    // Other keys, and Enter with no usable button, get the base handling.
    QWidget::keyPressEvent(event);
}

void Form::closeFromCode() {
    // forwarding_ is true only inside the closeEvent() that is running forwardClose_.
    if (forwarding_) {
        // Called by the exit handler during a frame close: that close goes ahead (Qt would
        // ignore a second close while the first one is under way).
        closeRequested_ = true;
        return;
    }
    // closingFromCode_ makes closeEvent() skip both the guard and the forwarding.
    closingFromCode_ = true;
    close();
    closingFromCode_ = false;
}

void Form::closeEvent(QCloseEvent* event) {
    // The guard is asked only when no forwarding is set and the close is not from code; a false
    // answer keeps the window open.
    if (!forwardClose_ && frameCloseGuard_ && !closingFromCode_ && !frameCloseGuard_()) {
        event->ignore();
        return;
    }
    if (forwardClose_ && !closingFromCode_ && !forwarding_) {
        // The exit button's handler decides whether the window closes.
        forwarding_ = true;
        closeRequested_ = false;
        forwardClose_();
        forwarding_ = false;
        // The handler did not call closeFromCode(), so the window stays open.
        if (!closeRequested_) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
    event->accept();
    // opener_ is null if the control that had the focus has since been deleted.
    returnFocusTo(opener_);
    emit closed();
}

void Form::showEvent(QShowEvent* event) {
    QWidget* focused = QApplication::focusWidget();
    // Only a show from code records the opener, and only when the focus is in another window;
    // otherwise the earlier opener is kept.
    if (!event->spontaneous() && focused && focused->window() != this) opener_ = focused;
    QWidget::showEvent(event);
}

void Form::fillScreen() {
    const QSize screen = Twips::screenPixels();
    // The resize triggers resizeEvent(), which rescales the controls to the screen.
    resize(screen);
}

void Form::fixAtDesignSize() {
    resizeTwips(design_.width(), design_.height());
    // Fixed after the resize so the user cannot resize it, and centred last so the centring uses
    // the final size.
    setFixedSize(size());
    centre();
}

void Form::centre() {
    CentrarVentana(this);
}

void nameControl(QWidget* control, const QString& name, int index, const QString& caption) {
    // An index of -1 or below gives the plain name; "Command1" with 3 gives "Command1(3)".
    control->setObjectName(index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name);
    QString accessible = caption;
    // Mnemonic marks are dropped: "&Cerrar" is read as "Cerrar". An empty caption falls back to
    // the object name.
    accessible.remove(QLatin1Char('&'));
    control->setAccessibleName(accessible.isEmpty() ? control->objectName() : accessible);
}

void setCaption(QWidget* control, const QString& caption) {
    // Any other control type ignores the caption, which then serves only as its accessible name.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(caption);
    }
}

}  // namespace vendora::ui

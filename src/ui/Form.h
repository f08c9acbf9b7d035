// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of the program. Its controls are placed in twips on a design size; when the window's
// size changes they move, resize and rescale their fonts in proportion (the rescaling the
// exercise windows have always had). A form also knows its cancel and default buttons, an
// optional gradient background and whether a close by the frame runs its exit button.

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

#include <QAbstractButton>

#include "ui/FontSpec.h"

class QLabel;
class QPushButton;

namespace vendora::ui {


// Gives a control its name (a control array's element as "Command1(3)") and an accessible name
// from its caption, so that tests, screen readers and automation find it.
void nameControl(QWidget* control, const QString& name, int index = -1, const QString& caption = {});

// A label's or button's text, a frame's title; other controls show no caption.
void setCaption(QWidget* control, const QString& caption);

class Form : public QWidget {
    Q_OBJECT
public:
    // `designTwips` is the size the controls were placed for.
    Form(QWidget* parent, const QString& objectName, const QString& caption, QSizeF designTwips);

    // Places a control at a design position in twips; placing it again moves it.
    void place(QWidget* control, double left, double top, double width, double height);
    void place(QWidget* control, const QRectF& twips) {
        place(control, twips.left(), twips.top(), twips.width(), twips.height());
    }
    QRectF designGeometry(QWidget* control) const;
    // A design font for a control, enlarged with the window.
    void setControlFont(QWidget* control, const FontSpec& font);

    // The control factory: a new control of type T inside `holder` (this window or one of its
    // frames), named as nameControl() names it ("Label1", or "Command1(3)" with an index), showing
    // `caption` (a label's or button's text, a frame's title; for other controls only the
    // accessible name), placed at `twips` (left, top, width, height) and with `font` when given.
    template <typename T>
    T* add(QWidget* holder, const QString& name, int index, const QString& caption, const QRectF& twips,
           const std::optional<FontSpec>& font = std::nullopt) {
        auto* created = new T(holder);
        setCaption(created, caption);
        nameControl(created, name, index, caption);
        place(created, twips);
        if (font) setControlFont(created, *font);
        return created;
    }

    // A push button made by add() that runs `onClick` when clicked.
    QPushButton* addButton(QWidget* holder, const QString& name, int index, const QString& caption, const QRectF& twips,
                           const FontSpec& font, std::function<void()> onClick);

    // The "-" and "+" marks the windows put beside or under a count control (a spinner's arrows,
    // a scroll bar): two labels named `minusName`/`plusName` (with their indexes, -1 for none),
    // placed in twips, in `font` and `alignment`.
    struct CountMarks {
        QLabel* minus = nullptr;
        QLabel* plus = nullptr;
    };
    CountMarks addCountMarks(QWidget* holder, const QString& minusName, int minusIndex, const QRectF& minusTwips,
                             const QString& plusName, int plusIndex, const QRectF& plusTwips, const FontSpec& font,
                             Qt::Alignment alignment = Qt::AlignCenter);

    // With rescaling off, controls keep their design size in twips whatever the window's size.
    void setRescaling(bool on);
    QSizeF designSize() const { return design_; }
    // Sets the window's size in twips (a fixed-size window's classic size).
    void resizeTwips(double width, double height);
    // The window's size in twips.
    QSizeF sizeTwips() const;

    // Esc clicks the cancel button; Enter clicks the focused push button, or else the default
    // button. A hidden or disabled button does nothing.
    void setCancelButton(QAbstractButton* button) { cancel_ = button; }
    void setDefaultButton(QAbstractButton* button) { default_ = button; }

    // Background of horizontal bands from near black to the colour given by the multipliers
    // (PintarDegradado, in ui/WindowRoutines.h, is the name the windows call it by).
    void setGradient(int red, int green, int blue);

    // A close by the window's frame runs this instead (the exit button's handler), which then
    // closes the window itself through closeFromCode().
    void setCloseForwarding(std::function<void()> handler) { forwardClose_ = std::move(handler); }
    // A window whose frame close is not forwarded may still hold work: the frame asks `mayClose`
    // first and the window stays open when it answers false. Closes from code are not asked.
    void setFrameCloseGuard(std::function<bool()> mayClose) { frameCloseGuard_ = std::move(mayClose); }
    void closeFromCode();

    // The window at its design size, fixed there, and centred on the screen.
    void fixAtDesignSize();
    // Size to the whole screen (the full-screen windows set this at load).
    void fillScreen();
    // The classic centring: top = (screen height − window height) / 2, likewise left
    // (CentrarVentana, in ui/WindowRoutines.h).
    void centre();

signals:
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Placed {
        QRectF twips;
        double fontPoints = 0;  // 0: the control keeps the font it has
        QFont font;
    };
    void applyGeometry(QWidget* control, const Placed& placed) const;
    void relayout();
    double ratioX() const;
    double ratioY() const;

    QSizeF design_;
    bool rescaling_ = true;
    QHash<QWidget*, Placed> placed_;
    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> default_;
    bool gradient_ = false;
    int gradientRed_ = 0, gradientGreen_ = 0, gradientBlue_ = 0;
    std::function<void()> forwardClose_;
    std::function<bool()> frameCloseGuard_;
    bool closingFromCode_ = false;
    bool forwarding_ = false;
    bool closeRequested_ = false;
    // The control that had the focus in another window when this one was shown: it gets the
    // focus back when this window closes.
    QPointer<QWidget> opener_;
};

// Finds a named control of a window ("Command1(3)", "Text1").
template <typename T>
T* control(QWidget* window, const QString& name) {
    return window->findChild<T*>(name);
}

}  // namespace vendora::ui

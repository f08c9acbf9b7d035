// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Colours.h"

#include <QApplication>
#include <QPalette>

namespace vendora::ui {

// Only WindowText is set, the role labels and frame titles draw with. Boxes and buttons inside
// draw with Text and ButtonText, so they keep their colours. Without a background, the Window
// colour and auto-fill are left as they were.
void setColours(QWidget* control, const QColor& text, const std::optional<QColor>& background) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background) {
        palette.setColor(QPalette::Window, *background);
        // Auto-fill makes the control paint its Window colour behind itself; without it the new
        // background would not show.
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

void setTextColour(QWidget* control, const QColor& text) {
    QPalette palette = control->palette();
    // All three text roles, so labels, edit boxes and buttons alike take the colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    control->setPalette(palette);
}

void setBackground(QWidget* control, const QColor& background) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, background);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QColor textColour(const QWidget* control) {
    return control->palette().color(QPalette::WindowText);
}

// Only Window and WindowText are copied back from the application palette, undoing an inherited
// window colour; every other role stays as the control had it.
void ordinaryColours(QWidget* control) {
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        palette.setColor(role, QApplication::palette().color(role));
    control->setPalette(palette);
}

void setFixedBorder(QWidget* window) {
    // Replacing the flags leaves out the minimise and maximise hints. Changing window flags hides
    // a visible window, so it has to be shown again afterwards.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
}

}  // namespace vendora::ui

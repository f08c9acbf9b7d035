// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of a title window: drawn over the gradient on a translucent, rounded backdrop, with
// antialiasing. Each title window draws its own subject in drawPicture().

#include <QWidget>

class QPainter;

namespace vendora::ui {

class TitlePicture : public QWidget {
public:
    explicit TitlePicture(QWidget* parent);

protected:
    // Draws the subject over the backdrop, with `p` antialiased and its pen and brush unset.
    virtual void drawPicture(QPainter& p) = 0;

    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vendora::ui

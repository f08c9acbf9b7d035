// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawn illustrations of the startup window and the menu: small pictures of the course's
// themes, painted at any size so they stay sharp when the window is enlarged.

#include <QWidget>

namespace vendora::shell {

class Illustration : public QWidget {
public:
    enum class Kind {
        SalesChart,  // bars growing with a trend line: demand and sales
        MarketPie,   // a market divided into segments
        ExitDoor,    // an open door: leave the program
        Compass,     // the exercise menu's emblem: a target with an arrow
    };

    Illustration(Kind kind, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

}  // namespace vendora::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scroll bars that set a figure (the sample sizes, the number of observations) are controls in
// their own right: they take the focus, stand in the tab order and move with the keys as the
// classic bars did: Left and Up a step towards the minimum, Right and Down a step towards the
// maximum, Page Up and Page Down a page, Home and End to either end. (Qt's own bar reverses the
// horizontal arrows and takes no focus.)

class QScrollBar;

namespace vendora::ui {

void makeKeyboardScrollBar(QScrollBar* bar);

}  // namespace vendora::ui

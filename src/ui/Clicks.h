// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clicks on controls that have no click signal of their own (labels, pictures, a window's
// background).

#include <QWidget>

#include <functional>

namespace vendora::ui {

// Runs `action` when the widget is clicked (mouse released over it); with `alsoDoubleClick`
// a double click runs it too.
void onClick(QWidget* widget, std::function<void()> action, bool alsoDoubleClick = false);

}  // namespace vendora::ui

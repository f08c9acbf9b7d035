// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours of windows and controls, given as the classic windows gave them: a text colour and,
// where a control has one, a solid background.

#include <QColor>
#include <QWidget>

#include <optional>

namespace vendora::ui {

// A frame's or label's text in `text` (boxes and buttons inside keep theirs); with `background`,
// a solid background filled behind.
void setColours(QWidget* control, const QColor& text, const std::optional<QColor>& background = std::nullopt);
// Every text of the control in `text`: labels, boxes and buttons alike.
void setTextColour(QWidget* control, const QColor& text);
void setBackground(QWidget* control, const QColor& background);
QColor textColour(const QWidget* control);

// Controls drawn in the ordinary light look (tables, spinners, scroll bars) inside a window of
// another colour: they keep the application's colours, or their arrows and headers vanish.
void ordinaryColours(QWidget* control);

// A window with a fixed border: a close box, no minimise or maximise button.
void setFixedBorder(QWidget* window);

}  // namespace vendora::ui

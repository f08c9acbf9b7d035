// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of the windows beyond the controls' names: results whose value
// follows the text shown, announcements, text alternatives of graphs and decorative pictures.
//
// A result is a label (or line box) the window writes its figures into. Its accessible name
// says what it is ("Punto muerto"); its accessible value and description are the text shown
// with its unit ("250 unidades"), read afresh whenever asked, so no later setText is missed,
// and every change of the text is reported to the reader as a change of the object.

#include <QString>

#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QLabel;
class QLineEdit;
class QWidget;

namespace vendora::ui {

// Marks a label as a result named `what`; its value is its text followed by `unit` (when the
// text is not empty).
void markResult(QLabel* label, const QString& what, const QString& unit = {});
void markResult(QLineEdit* box, const QString& what, const QString& unit = {});

// The value a slider or scroll bar is read with, as the window shows it ("10,00 %"), instead of
// its raw position; kept current as the position moves.
void describeValue(QAbstractSlider* slider, std::function<QString(int)> shown);

// Says `text` to the reader through `widget` (a visible line of the window): it becomes the
// widget's accessible description and a change of name, value and description is reported.
// (Qt's announcement event is newer than the Qt this program builds on.)
void announce(QWidget* widget, const QString& text);

// A graph or map: its accessible description is the text alternative (what it plots, its axes
// and ranges, its lines or points as data); the graph takes the focus by Tab so that the reader
// reaches it.
void setTextAlternative(QWidget* graph, const QString& name, const QString& description);

// A picture that only decorates: no name and no role for the reader.
void markDecorative(QWidget* picture);

// A button's new caption, and the name it is read by: `spoken` where the caption does not read
// well ("&T A B U L A R" read as "Tabular"), else the caption itself without its "&".
void setCaptionAndName(QAbstractButton* button, const QString& caption, const QString& spoken = {});

// The value a result is read with (its text and unit), the same the reader gets.
QString resultValue(const QWidget* widget);

}  // namespace vendora::ui

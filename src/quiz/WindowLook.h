// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of the review question windows: the shared palette and fonts (ui/Look.h), the colour
// helpers, and the colour and alignment of a label made by Form::add.

#include <QColor>
#include <QLabel>
#include "ui/Colours.h"
#include "ui/Look.h"

namespace vendora::quiz {

using ui::setBackground;
using ui::setTextColour;
using ui::textColour;

// A label's text in a colour, on a transparent background, aligned (centred unless told).
inline QLabel* paintLabel(QLabel* label, const QColor& colour, Qt::Alignment alignment = Qt::AlignCenter) {
    label->setAlignment(alignment);
    setTextColour(label, colour);
    return label;
}

}  // namespace vendora::quiz

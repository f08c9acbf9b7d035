#pragma once
// Colours of the review question windows' controls: the classic palette (ui/Palette.h) and
// its helpers.

#include <QColor>
#include <QLabel>
#include "ui/Colours.h"
#include "ui/Palette.h"

namespace vendora::quiz {

using ui::setBackground;
using ui::setTextColour;
using ui::textColour;

// A label on a transparent background, centred, in a colour.
inline QLabel* makeLabel(QWidget* parent, const QString& text, const QColor& colour,
                         Qt::Alignment alignment = Qt::AlignCenter) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    setTextColour(label, colour);
    return label;
}

}  // namespace vendora::quiz

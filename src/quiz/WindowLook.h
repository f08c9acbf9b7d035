#pragma once
// Colours of the review question windows' controls.

#include <QColor>
#include <QLabel>
#include "ui/Colours.h"

namespace vendora::quiz {

using ui::setBackground;
using ui::setTextColour;
using ui::textColour;

// The classic 16-colour palette entries the windows use.
inline const QColor kBlack(0, 0, 0);
inline const QColor kBlue(0, 0, 0x80);
inline const QColor kLightBlue(0, 0, 0xFF);
inline const QColor kRed(0xFF, 0, 0);
inline const QColor kYellow(0xFF, 0xFF, 0);
inline const QColor kWhite(0xFF, 0xFF, 0xFF);
inline const QColor kGrey(0xC0, 0xC0, 0xC0);

// A label on a transparent background, centred, in a colour.
inline QLabel* makeLabel(QWidget* parent, const QString& text, const QColor& colour,
                         Qt::Alignment alignment = Qt::AlignCenter) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    setTextColour(label, colour);
    return label;
}

}  // namespace vendora::quiz

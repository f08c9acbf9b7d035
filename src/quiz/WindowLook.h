#pragma once
// Colours of the review question windows' controls.

#include <QColor>
#include <QLabel>
#include "ui/Colours.h"
#include "ui/Palette.h"

namespace vendora::quiz {

using ui::setBackground;
using ui::setTextColour;
using ui::textColour;

// The palette entries the windows use, by the names the question windows know them by.
inline const QColor& kBlack = ui::kBlack;
inline const QColor& kBlue = ui::kBlue;
inline const QColor& kLightBlue = ui::kLightBlue;
inline const QColor& kRed = ui::kLightRed;
inline const QColor& kYellow = ui::kYellow;
inline const QColor& kWhite = ui::kWhite;
inline const QColor& kGrey = ui::kLightGrey;

// A label on a transparent background, centred, in a colour.
inline QLabel* makeLabel(QWidget* parent, const QString& text, const QColor& colour,
                         Qt::Alignment alignment = Qt::AlignCenter) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    setTextColour(label, colour);
    return label;
}

}  // namespace vendora::quiz

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the grid (Grid.cpp, GridDelegate.h, GridFrozenView.h): the cell formats kept beside the
// texts, the classic colours and the text helpers the grid, its delegate and its frozen views share.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace vendora::ui {

// Cell formats kept beside the text; fonts are rebuilt from the grid's font when painting, so
// that they follow the window's rescaling.
inline constexpr int BoldRole = Qt::UserRole + 1;
inline constexpr int FontSizeRole = Qt::UserRole + 2;

inline constexpr double defaultRowTwips = 240;
inline constexpr double defaultColumnTwips = 960;

inline constexpr QRgb gridLineColour = qRgb(192, 192, 192);
inline constexpr QRgb fixedLightColour = qRgb(255, 255, 255);
inline constexpr QRgb fixedShadowColour = qRgb(128, 128, 128);
inline constexpr QRgb backdropColour = qRgb(128, 128, 128);
inline constexpr QRgb currentFrameColour = qRgb(0, 0, 0);

// Header texts break lines with CR LF or a lone CR; the painter only knows LF.
inline QString shownText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// A one-line text wider than its cell is fitted rather than cut: the font for `text` in a cell
// `width` × `height` pixels (the font as it is when the text fits).
//  - A figure (one word) is written smaller, down to 5 points: a figure must be read whole.
//  - Words (a heading such as "Demanda estimada (E)") are first wrapped onto the lines the cell
//    has room for, and written smaller only as far as kSmallestLegiblePoints; past that they
//    keep that size and wrap, since a heading shrunk further can no longer be read.
inline constexpr double kSmallestLegiblePoints = 7;

inline QFont fontToFit(QFont font, const QString& text, int width, int height = 0) {
    if (text.contains(QChar::LineSeparator) || width <= 0) return font;
    const bool words = text.trimmed().contains(QLatin1Char(' ')) && height > 0;
    const double smallest = words ? std::min(kSmallestLegiblePoints, font.pointSizeF()) : 5.0;
    const auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        if (!words) return metrics.horizontalAdvance(text) <= width;
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
        return needed.width() <= width && needed.height() <= height;
    };
    double points = font.pointSizeF();
    while (!fits(font) && points > smallest) {
        points = std::max(smallest, points - 0.5);
        font.setPointSizeF(points);
    }
    return font;
}

inline bool looksLikeNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?[.,]?[0-9][0-9.,]*\\s*%?\\s*$"));
    return number.match(text).hasMatch();
}

inline Qt::Alignment completed(Qt::Alignment alignment) {
    if (!(alignment & Qt::AlignHorizontal_Mask)) alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignVertical_Mask)) alignment |= Qt::AlignVCenter;
    return alignment;
}

}  // namespace vendora::ui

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

// A one-line figure wider than its cell is written smaller, rather than cut: the font for `text`
// in a cell `width` pixels wide (down to 5 points; the font as it is when it fits).
inline QFont fontToFit(QFont font, const QString& text, int width) {
    if (text.contains(QChar::LineSeparator) || width <= 0) return font;
    constexpr double kSmallest = 5;
    double points = font.pointSizeF();
    while (QFontMetrics(font).horizontalAdvance(text) > width && points > kSmallest) {
        points = std::max(kSmallest, points - 0.5);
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

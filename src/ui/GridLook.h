#pragma once
// Inside the grid (Grid.cpp, GridDelegate.h, GridFrozenView.h): the cell formats kept beside the
// texts, the classic colours and the text helpers the grid, its delegate and its frozen views share.

#include <QColor>
#include <QRegularExpression>
#include <QString>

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

#pragma once
// What the pages of TABULA share: the design size, fonts and the text conversions.

#include "ui/Form.h"

#include <QString>

#include <string>

namespace vendora::crosstab {

// The classic window was 9600 × 7200 twips with its caption bar and border; this lay inside.
constexpr double kWindowWidth = 9600;
constexpr double kWindowHeight = 6900;
// The pages lie under the tab strip, all in the same place.
constexpr double kPageLeft = 120, kPageTop = 480, kPageWidth = 9360, kPageHeight = 5280;

inline const ui::FontSpec kPlain{};
inline const ui::FontSpec kBold{QStringLiteral("MS Sans Serif"), 8.25, true};

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string ss(const QString& text) {
    return text.toStdString();
}

}  // namespace vendora::crosstab

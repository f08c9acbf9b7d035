// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control's design font: family, size in points and style, enlarged with its window.

#include <QString>

namespace vendora::ui {

struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

}  // namespace vendora::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Taking results out of the program into a student's report: a table of results copied to the
// clipboard (tab-separated cells) or saved as CSV, and a graph or map saved as a PNG or SVG
// picture drawn by the one scene painter (ui/ScenePainter.h), so the picture is what the window
// shows. Saved files go through the atomic save and are confirmed like every saved file.

#include "core/GraphScene.h"
#include "core/TextTable.h"
#include "ui/Services.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QWidget;

namespace vendora::ui {

// The file dialog's filters.
inline const QString kCsvFilter = QStringLiteral("Texto CSV (*.csv)|*.csv");
inline const QString kPictureFilter = QStringLiteral("Imagen PNG (*.png)|*.png|Imagen SVG (*.svg)|*.svg");

void copyTable(Services& services, const core::TextTable& table);

// Asks for a name (".csv" added when typed without a suffix) and saves the table; the path saved,
// or nothing when cancelled or refused (the failure has been shown).
std::optional<QString> saveTableCsv(QWidget* parent, Services& services, const core::TextTable& table,
                                    const QString& proposed = {});

// The scene drawn on a white picture of its area at `pixelsPerTwip` (1/15 is the screen's
// classic size; the saved PNG uses twice that, fit for printing).
QImage sceneImage(const core::GraphScene& scene, double pixelsPerTwip);
QByteArray scenePng(const core::GraphScene& scene);
QByteArray sceneSvg(const core::GraphScene& scene);

// Asks for a name and saves the scene: SVG when the name ends in ".svg", otherwise PNG (".png"
// added to a name typed without a suffix). The path saved, or nothing.
std::optional<QString> saveSceneImage(QWidget* parent, Services& services, const core::GraphScene& scene,
                                      const QString& proposed = {});

}  // namespace vendora::ui

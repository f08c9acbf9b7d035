// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ResultExport.h"

#include "core/TextFile.h"
#include "ui/CaseFileDialogs.h"
#include "ui/ScenePainter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

namespace vendora::ui {

namespace {

// Writes `bytes` to `path` through the atomic save; false (the failure shown) when refused.
bool saveBytes(QWidget* parent, Services& services, const QString& path, const QByteArray& bytes) {
    // core::writeFileAtomically hands the stream to this writer and returns an error text, empty
    // on success; the bytes go out as they are, with no text conversion.
    const std::string error = core::writeFileAtomically(path.toStdString(), [&bytes](std::ostream& out) {
        out.write(bytes.constData(), bytes.size());
    });
    // On failure the error is shown as a quoteExcerpt limited by 200, and nothing is confirmed.
    if (!error.empty()) {
        services.message(parent, QStringLiteral("No se ha podido guardar el fichero: %1")
                                     .arg(QString::fromStdString(core::quoteExcerpt(error, 200))));
        return false;
    }
    // The save is confirmed only after the write succeeded.
    tellSaved(parent, services, path);
    return true;
}

// Twice the classic screen size of 1/15 pixel a twip: an area of 9000 by 6000 twips gives a PNG of
// 1200 by 800 pixels.
constexpr double kSavedPixelsPerTwip = 2.0 / 15.0;

}  // namespace

void copyTable(Services& services, const core::TextTable& table) {
    services.setClipboardText(QString::fromStdString(core::toTabSeparated(table)));
}

std::optional<QString> saveTableCsv(QWidget* parent, Services& services, const core::TextTable& table,
                                    const QString& proposed) {
    // A cancelled dialog returns nothing, and no file is touched.
    const std::optional<QString> typed = services.saveFileName(parent, kCsvFilter, proposed);
    if (!typed) return std::nullopt;
    // The suffix is added before writing, so the path returned is the file written.
    const QString path = withDefaultSuffix(*typed, QStringLiteral("csv"));
    const std::string text = core::toCsv(table);
    if (!saveBytes(parent, services, path, QByteArray(text.data(), qsizetype(text.size())))) return std::nullopt;
    return path;
}

QImage sceneImage(const core::GraphScene& scene, double pixelsPerTwip) {
    // Each side is rounded and at least 1 pixel, so a tiny or empty area still gives a valid
    // image: 100 twips at 2/15 is 13.3, so 13.
    const QSize size(qMax(1, qRound(scene.areaWidth() * pixelsPerTwip)),
                     qMax(1, qRound(scene.areaHeight() * pixelsPerTwip)));
    // RGB32 has no alpha, so the white fill is an opaque background.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintScene(painter, QRectF(QPointF(0, 0), QSizeF(size)), scene);
    return image;
}

QByteArray scenePng(const core::GraphScene& scene) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded into `bytes` through the buffer; saveBytes writes it out in one go.
    sceneImage(scene, kSavedPixelsPerTwip).save(&buffer, "PNG");
    return bytes;
}

QByteArray sceneSvg(const core::GraphScene& scene) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The SVG is sized in classic pixels (twips / 15), and the view box is the same size, so one
    // user unit is one pixel: 9000 twips give 600.
    const QSizeF size(scene.areaWidth() / 15.0, scene.areaHeight() / 15.0);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(QStringLiteral("MARKETING Vendora"));
    QPainter painter(&generator);
    // The white is painted explicitly, so the picture is not transparent.
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintScene(painter, QRectF(QPointF(0, 0), size), scene);
    // Ending the painter makes the generator finish the SVG document in the buffer before its
    // bytes are returned.
    painter.end();
    return bytes;
}

std::optional<QString> saveSceneImage(QWidget* parent, Services& services, const core::GraphScene& scene,
                                      const QString& proposed) {
    const std::optional<QString> typed = services.saveFileName(parent, kPictureFilter, proposed);
    if (!typed) return std::nullopt;
    const QString path = withDefaultSuffix(*typed, QStringLiteral("png"));
    // The suffix test ignores case, so "MAP.SVG" is saved as SVG; any other suffix gets PNG bytes.
    const bool svg = QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
    if (!saveBytes(parent, services, path, svg ? sceneSvg(scene) : scenePng(scene))) return std::nullopt;
    return path;
}

}  // namespace vendora::ui

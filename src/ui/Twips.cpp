// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Twips.h"

#include "core/ValueReader.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace vendora::ui {
namespace {
// The one program-wide display setting: written once at start, before any window exists.
double g_scale = 1.0;
}  // namespace

std::optional<double> Twips::scaleFromText(const char* text) {
    if (!text) return std::nullopt;
    const std::optional<double> value = core::strictNumber(text);
    if (!value || *value < 0.5 || *value > 8) return std::nullopt;
    return value;
}

double Twips::scaleForScreen(QSize availablePixels) {
    // The largest exercise window, 9600 × 7200 twips, is 640 × 480 pixels at scale 1: it is given
    // about four fifths of the height left by the desktop's panels, and never more than the width.
    constexpr double kLargestWidth = 9600 / twipsPerClassicPixel;
    constexpr double kLargestHeight = 7200 / twipsPerClassicPixel;
    constexpr double kHeightShare = 0.8;
    const double fit =
        std::min(availablePixels.width() / kLargestWidth, kHeightShare * availablePixels.height() / kLargestHeight);
    return std::max(1.0, std::floor(fit * 4) / 4);
}

void Twips::initialise(const QScreen* screen) {
    if (const std::optional<double> chosen = scaleFromText(std::getenv("VENDORA_SCALE"))) {
        g_scale = *chosen;
        return;
    }
    if (screen) g_scale = scaleForScreen(screen->availableGeometry().size());
}

void Twips::setScale(double scale) {
    g_scale = scale;
}
double Twips::scale() {
    return g_scale;
}

int Twips::toPixels(double twips) {
    return static_cast<int>(std::lround(twips * g_scale / twipsPerClassicPixel));
}

double Twips::fromPixels(int pixels) {
    return pixels * twipsPerClassicPixel / g_scale;
}

QRect Twips::rect(double left, double top, double width, double height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

double Twips::fontPoints(double designPoints) {
    return designPoints * g_scale;
}

QSize Twips::screenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

QSizeF Twips::screenTwips() {
    const QSize pixels = screenPixels();
    return {fromPixels(pixels.width()), fromPixels(pixels.height())};
}

}  // namespace vendora::ui

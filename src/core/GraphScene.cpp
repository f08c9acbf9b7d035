// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GraphScene.h"

#include "core/Cp1252.h"

#include <charconv>
#include <cmath>

namespace vendora::core {

double estimatedTextWidth(const std::string& utf8, double points) {
    constexpr double kDigitWidth = 0.556;  // of the font's size, in Arial
    constexpr double kTwipsPerPoint = 20;
    // Five characters at 8.25 points give 5 × 8.25 × 20 × 0.556 = 458.7 twips.
    return static_cast<double>(utf8Length(utf8)) * points * kTwipsPerPoint * kDigitWidth;
}

std::string fittedNumber(const std::string& patterned, double value, std::size_t maxCharacters,
                         const std::string& decimalSeparator) {
    // A non-finite value keeps its patterned text, since to_chars would write inf or nan rather
    // than a short form.
    if (utf8Length(patterned) <= maxCharacters || !std::isfinite(value)) return patterned;
    // to_chars, unlike printf, ignores the process locale: the separator is the user's choice.
    char text[32];
    // Precision 2 in scientific form gives three significant digits: 4290000000 becomes
    // "4.29e+09", and 32 bytes hold any double in this form.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 2);
    std::string shortForm;
    // The point becomes the caller's separator and "e" becomes "E", so with "," the example reads
    // "4,29E+09".
    for (const char* c = text; c != written.ptr; ++c) {
        if (*c == '.')
            shortForm += decimalSeparator;
        else
            shortForm += *c == 'e' ? 'E' : *c;
    }
    return shortForm;
}

GraphScene::GraphScene(double width, double height)
    : areaWidth_(width), areaHeight_(height), userRight_(width), userBottom_(height) {}

void GraphScene::setUserCoordinates(double left, double top, double right, double bottom) {
    // Only the box is stored; no item already added is converted.
    userLeft_ = left;
    userTop_ = top;
    userRight_ = right;
    userBottom_ = bottom;
}

void GraphScene::line(ScenePoint from, ScenePoint to, const ScenePen& pen) {
    // Each adding method appends to items_, and the order of items_ is the drawing order that
    // items() and itemsOf report.
    items_.emplace_back(SceneLine{from, to, pen});
}

void GraphScene::polyline(std::vector<ScenePoint> points, const ScenePen& pen, std::optional<SceneClip> clip) {
    items_.emplace_back(ScenePolyline{std::move(points), pen, clip});
}

void GraphScene::dot(ScenePoint at, const ScenePen& pen) {
    items_.emplace_back(SceneDot{at, pen});
}

void GraphScene::rect(ScenePoint corner1, ScenePoint corner2, std::optional<SceneColour> fill,
                      std::optional<ScenePen> outline) {
    items_.emplace_back(SceneRect{corner1, corner2, fill, outline});
}

void GraphScene::text(SceneText text) {
    items_.emplace_back(std::move(text));
}

void GraphScene::text(ScenePoint at, const std::string& text, const SceneFont& font, SceneColour colour) {
    // Alignment, angle, sample and keepClear keep their defaults: anchored at the top left and
    // unturned.
    SceneText item;
    item.at = at;
    item.text = text;
    item.font = font;
    item.colour = colour;
    items_.emplace_back(std::move(item));
}

const SceneText* GraphScene::findText(const std::string& text) const {
    for (const SceneItem& item : items_)
        if (const auto* found = std::get_if<SceneText>(&item); found && found->text == text) return found;
    return nullptr;
}

}  // namespace vendora::core

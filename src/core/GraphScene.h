// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a graph or a map draws, as a list of plain items for any painter to draw: the windows'
// graph boxes, the printer and the tests (which read the items themselves) all get the same
// drawing. The engines build scenes; ui::paintScene draws them.
//
// Coordinates are the scene's user coordinates: by default twips of the drawing area, origin at
// the top left and y downwards (the break-even and demand graphs), or any box of user coordinates
// such as the positioning map's 0..201 with y growing upwards (setUserCoordinates). Font sizes are
// in points and pen widths in classic screen pixels (15 twips) of the area as designed
// (`areaTwips`): drawn larger or smaller, texts and pens scale with the drawing.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vendora::core {

struct SceneColour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const SceneColour&) const = default;
};

struct ScenePoint {
    double x = 0, y = 0;
    bool operator==(const ScenePoint&) const = default;
};

struct ScenePen {
    SceneColour colour;
    double width = 1;  // classic screen pixels
    bool dashed = false;
    bool roundEnds = false;  // round caps and joins (a dot is then a round spot)
    // The width in pixels of the device drawn on, not growing with the drawing: a classic
    // picture's line, as thin at any size.
    bool fixedPixels = false;
    bool operator==(const ScenePen&) const = default;
};

struct SceneFont {
    std::string family = "Arial";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool operator==(const SceneFont&) const = default;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct SceneLine {
    ScenePoint from, to;
    ScenePen pen;
};

// The part of the area a curve may be drawn in (a graph's plot frame): what runs outside it is
// not drawn, so a curve that leaves the frame never crosses the labels around it.
struct SceneClip {
    ScenePoint corner1, corner2;
    bool operator==(const SceneClip&) const = default;
};

struct ScenePolyline {
    std::vector<ScenePoint> points;
    ScenePen pen;
    std::optional<SceneClip> clip;
};

// A dot: a point drawn with the pen (its width is the dot's size).
struct SceneDot {
    ScenePoint at;
    ScenePen pen;
};

// An axis-aligned rectangle between two corners, filled and/or outlined.
struct SceneRect {
    ScenePoint corner1, corner2;
    std::optional<SceneColour> fill;
    std::optional<ScenePen> outline;
};

// A legend's sample line after a text: from `start` to `end` twips past the text's end, `drop`
// twips below the text's top.
struct SampleLine {
    double start = 0, end = 0, drop = 0;
    ScenePen pen;
};

// A text anchored at a point: `halign`/`valign` say which of its edges (or its middle) stands at
// the point; `angle` turns it anticlockwise around the point (90: written upwards).
struct SceneText {
    ScenePoint at;
    std::string text;  // UTF-8, one line
    SceneFont font;
    SceneColour colour;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    double angle = 0;
    std::optional<SampleLine> sample;
    // A label that must be read whole (a map's letters and numbers): the painter, which knows the
    // font, keeps it inside the area and clear of the earlier such labels, moving it the least
    // that takes (unturned texts only).
    bool keepClear = false;
};

using SceneItem = std::variant<SceneLine, ScenePolyline, SceneDot, SceneRect, SceneText>;

// Graph labels must fit the room a layout gives them. The engines know no font metrics, so a
// label's width is estimated from its characters at Arial's digit width (0.556 of the size), an
// upper bound for figures, separators and signs.
double estimatedTextWidth(const std::string& utf8, double points);

// A number that the graph's pattern would write longer than `maxCharacters`, in the short form
// "4,29E+09" (three significant digits, the locale's decimal separator); `patterned` otherwise.
std::string fittedNumber(const std::string& patterned, double value, std::size_t maxCharacters,
                         const std::string& decimalSeparator);

class GraphScene {
public:
    GraphScene() = default;
    // A drawing area of `width` × `height` twips, user coordinates in twips from its top left.
    GraphScene(double width, double height);

    // User coordinates: x from `left` at the area's left edge to `right` at its right edge; y from
    // `top` at its top edge to `bottom` at its bottom edge (top > bottom: y grows upwards).
    void setUserCoordinates(double left, double top, double right, double bottom);

    double areaWidth() const { return areaWidth_; }
    double areaHeight() const { return areaHeight_; }
    double userLeft() const { return userLeft_; }
    double userTop() const { return userTop_; }
    double userRight() const { return userRight_; }
    double userBottom() const { return userBottom_; }
    bool empty() const { return areaWidth_ <= 0 || areaHeight_ <= 0; }

    // The whole area is painted in this colour first.
    void setBackground(SceneColour colour) { background_ = colour; }
    const std::optional<SceneColour>& background() const { return background_; }

    // Lines, dots and rectangles are smoothed (antialiased) unless the drawing must keep the
    // crisp pixel lines of a classic picture; texts are always smoothed.
    void setSmoothLines(bool smooth) { smoothLines_ = smooth; }
    bool smoothLines() const { return smoothLines_; }

    void line(ScenePoint from, ScenePoint to, const ScenePen& pen);
    void polyline(std::vector<ScenePoint> points, const ScenePen& pen,
                  std::optional<SceneClip> clip = std::nullopt);
    void dot(ScenePoint at, const ScenePen& pen);
    void rect(ScenePoint corner1, ScenePoint corner2, std::optional<SceneColour> fill,
              std::optional<ScenePen> outline = std::nullopt);
    void text(SceneText text);
    // The common case: a text with its top left corner at `at`.
    void text(ScenePoint at, const std::string& text, const SceneFont& font, SceneColour colour = {});

    const std::vector<SceneItem>& items() const { return items_; }

    // The items of one kind, in drawing order (for tests and for readers of the drawing).
    template <typename Item>
    std::vector<Item> itemsOf() const {
        std::vector<Item> found;
        for (const SceneItem& item : items_)
            if (const Item* match = std::get_if<Item>(&item)) found.push_back(*match);
        return found;
    }
    // The first text item reading `text`, if any.
    const SceneText* findText(const std::string& text) const;

private:
    double areaWidth_ = 0, areaHeight_ = 0;
    double userLeft_ = 0, userTop_ = 0, userRight_ = 0, userBottom_ = 0;
    std::optional<SceneColour> background_;
    bool smoothLines_ = true;
    std::vector<SceneItem> items_;
};

}  // namespace vendora::core

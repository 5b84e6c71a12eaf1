#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pawpair::app::testing {

// A rectangle on the screen, possibly turned: its corners in screenshot pixels, in order round it.
struct ScreenBox {
    struct Point {
        double x, y;
    };
    std::string name;
    std::array<Point, 4> corners;

    // Rectangles that only touch do not overlap: no edge of either separates them.
    bool Overlaps(const ScreenBox& other) const {
        for (const ScreenBox* box : {this, &other}) {
            for (size_t i = 0; i < 2; ++i) {
                const Point& a = box->corners[i];
                const Point& b = box->corners[i + 1];
                const Point normal{a.y - b.y, b.x - a.x};
                const auto [low, high] = Projection(normal);
                const auto [otherLow, otherHigh] = other.Projection(normal);
                if (high <= otherLow + kSlack || otherHigh <= low + kSlack) {
                    return false;
                }
            }
        }
        return true;
    }
    // Within a hundredth of a pixel, the precision of `dump`, of the upright bounds of `outer`.
    bool Inside(const ScreenBox& outer) const {
        const std::pair<double, double> across = outer.Projection({1, 0});
        const std::pair<double, double> down = outer.Projection({0, 1});
        return std::all_of(corners.begin(), corners.end(), [&](const Point& p) {
            return p.x >= across.first - kSlack && p.x <= across.second + kSlack &&
                   p.y >= down.first - kSlack && p.y <= down.second + kSlack;
        });
    }

  private:
    static constexpr double kSlack = 0.01;

    std::pair<double, double> Projection(const Point& axis) const {
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const Point& p : corners) {
            const double at = p.x * axis.x + p.y * axis.y;
            low = std::min(low, at);
            high = std::max(high, at);
        }
        return {low, high};
    }
};

// A `dump` rectangle, [x, y, w, h], turned `turn` degrees clockwise about its centre.
inline ScreenBox BoxOf(const std::string& name, const nlohmann::json& rect, double turn = 0) {
    const double w = rect[2];
    const double h = rect[3];
    const double cx = rect[0].get<double>() + w / 2;
    const double cy = rect[1].get<double>() + h / 2;
    // Screenshot pixels run down the screen, so this turn is clockwise as seen.
    const double c = std::cos(turn * std::numbers::pi / 180);
    const double s = std::sin(turn * std::numbers::pi / 180);
    ScreenBox box{name, {}};
    const double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        const double x = signs[i][0] * w / 2;
        const double y = signs[i][1] * h / 2;
        box.corners[i] = {cx + x * c - y * s, cy + x * s + y * c};
    }
    return box;
}

// What is wrong with the layout a `dump` line reports for a screen of `width` x `height`: each
// control (named by `controls`, placed by `rects`, [x, y, w, h] in screenshot pixels) that leaves
// the screen, overlaps `boardRect` (the board with its ring, where lines run) or overlaps another
// control. Rectangles that only touch do not overlap. Empty when the layout is sound.
inline std::vector<std::string> LayoutFaults(const nlohmann::json& dump, int width, int height) {
    std::vector<std::string> faults;
    const nlohmann::json& names = dump.at("controls");
    const nlohmann::json& rects = dump.at("rects");
    if (names.size() != rects.size()) {
        return {"controls and rects differ in length"};
    }
    std::vector<ScreenBox> controls;
    for (size_t i = 0; i < names.size(); ++i) {
        controls.push_back(BoxOf(names[i], rects[i]));
    }
    const nlohmann::json& boardRect = dump.at("boardRect");
    for (size_t i = 0; i < controls.size(); ++i) {
        const ScreenBox& c = controls[i];
        if (!c.Inside(BoxOf("screen", nlohmann::json::array({0, 0, width, height})))) {
            faults.push_back(c.name + " leaves the screen");
        }
        if (!boardRect.is_null() && c.Overlaps(BoxOf("board", boardRect))) {
            faults.push_back(c.name + " overlaps the board");
        }
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (c.Overlaps(controls[j])) {
                faults.push_back(c.name + " overlaps " + controls[j].name);
            }
        }
    }
    return faults;
}

// What is wrong with the top frame in a `dump` line: a text drawn over it (of `texts`, those whose
// "frame" is the top of `frames`) that is neither on its ribbon (the title) nor inside its panel
// and clear of the ribbon; two of those texts that overlap; and a control (what a press reaches
// lies over the top frame) outside the panel or over the ribbon. Empty when the frame is sound;
// "no panel" when the dump shows none.
inline std::vector<std::string> FrameFaults(const nlohmann::json& dump) {
    if (dump.at("panel").is_null() || dump.at("frames").empty()) {
        return {"no panel"};
    }
    const ScreenBox panel = BoxOf("panel", dump.at("panel"));
    const nlohmann::json& ribbonRect = dump.at("ribbon");
    const std::optional<ScreenBox> ribbon =
        ribbonRect.is_null() ? std::nullopt : std::optional{BoxOf("ribbon", ribbonRect)};
    const auto clear = [&](const ScreenBox& box) {
        return box.Inside(panel) && !(ribbon && box.Overlaps(*ribbon));
    };
    const auto outOfPlace = [&](const ScreenBox& box) {
        return box.name + (box.Inside(panel) ? " lies under the ribbon" : " leaves the panel");
    };
    std::vector<std::string> faults;
    std::vector<ScreenBox> texts;
    for (const nlohmann::json& text : dump.at("texts")) {
        if (text.at("frame") != dump.at("frames").back()) {
            continue;
        }
        const ScreenBox box = BoxOf("\"" + text.at("text").get<std::string>() + "\"",
                                    text.at("rect"), text.at("turn").get<double>());
        if (!clear(box) && !(ribbon && box.Inside(*ribbon))) {
            faults.push_back(outOfPlace(box));
        }
        for (const ScreenBox& other : texts) {
            if (box.Overlaps(other)) {
                faults.push_back(other.name + " overlaps " + box.name);
            }
        }
        texts.push_back(box);
    }
    const nlohmann::json& names = dump.at("controls");
    for (size_t i = 0; i < names.size(); ++i) {
        const ScreenBox box = BoxOf(names[i], dump.at("rects")[i]);
        if (!clear(box)) {
            faults.push_back(outOfPlace(box));
        }
    }
    return faults;
}

}  // namespace pawpair::app::testing

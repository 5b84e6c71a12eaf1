#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pawpair::app::testing {

// What is wrong with the layout a `dump` line reports for a screen of `width` x `height`: each
// control (named by `controls`, placed by `rects`, [x, y, w, h] in screenshot pixels) that leaves
// the screen, overlaps `boardRect` (the board with its ring, where lines run) or overlaps another
// control. Rectangles that only touch do not overlap. Empty when the layout is sound.
inline std::vector<std::string> LayoutFaults(const nlohmann::json& dump, int width, int height) {
    struct Box {
        std::string name;
        double x0, y0, x1, y1;
    };
    const auto boxOf = [](const std::string& name, const nlohmann::json& rect) {
        const double x = rect[0];
        const double y = rect[1];
        return Box{name, x, y, x + rect[2].get<double>(), y + rect[3].get<double>()};
    };
    const auto overlap = [](const Box& a, const Box& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    std::vector<std::string> faults;
    const nlohmann::json& names = dump.at("controls");
    const nlohmann::json& rects = dump.at("rects");
    if (names.size() != rects.size()) {
        return {"controls and rects differ in length"};
    }
    std::vector<Box> controls;
    for (size_t i = 0; i < names.size(); ++i) {
        controls.push_back(boxOf(names[i], rects[i]));
    }
    const nlohmann::json& boardRect = dump.at("boardRect");
    for (size_t i = 0; i < controls.size(); ++i) {
        const Box& c = controls[i];
        if (c.x0 < 0 || c.y0 < 0 || c.x1 > width || c.y1 > height) {
            faults.push_back(c.name + " leaves the screen");
        }
        if (!boardRect.is_null() && overlap(c, boxOf("board", boardRect))) {
            faults.push_back(c.name + " overlaps the board");
        }
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (overlap(c, controls[j])) {
                faults.push_back(c.name + " overlaps " + controls[j].name);
            }
        }
    }
    return faults;
}

}  // namespace pawpair::app::testing

#include "game/framework/ui/focus_order.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pawpair::framework {
namespace {

// A rectangle given as a screenshot shows it: from the top-left corner of a 960-pixel-high screen.
engine::Rect Shot(float x, float top, float width, float height) {
    return {x, 960 - top - height, width, height};
}

// The home screen's buttons as they lie at 540 x 960, in no particular order.
const std::vector<std::pair<std::string, engine::Rect>> kHome = {
    {"Hard", Shot(115, 515.5f, 310, 75)},   {"Share", Shot(346, 611, 68, 68)},
    {"Wheel", Shot(417, 97, 56, 56)},       {"Play", Shot(115, 347.5f, 310, 75)},
    {"Tutorial", Shot(126, 611, 68, 68)},   {"Setting", Shot(417, 17, 56, 56)},
    {"Normal", Shot(115, 431.5f, 310, 75)}, {"Pet", Shot(65, 95, 60, 60)},
    {"Rate", Shot(236, 611, 68, 68)},
};

std::vector<engine::Rect> RectsOf(const std::vector<std::pair<std::string, engine::Rect>>& named) {
    std::vector<engine::Rect> rects;
    for (const auto& [name, rect] : named) {
        rects.push_back(rect);
    }
    return rects;
}

TEST(FocusOrder, TabReadsRowsFromTheTopEachLeftToRight) {
    std::vector<std::string> read;
    for (const size_t index : ReadingOrder(RectsOf(kHome))) {
        read.push_back(kHome[index].first);
    }
    // The pet button and the wheel button sit a little apart in height and still share a row.
    EXPECT_EQ(read, (std::vector<std::string>{"Setting", "Pet", "Wheel", "Play", "Normal", "Hard",
                                              "Tutorial", "Rate", "Share"}));
    EXPECT_TRUE(ReadingOrder({}).empty());
}

// The pause dialog's buttons, in reading order, and where each arrow goes from them.
TEST(FocusOrder, AnArrowGoesToTheNearestThatWayAStepAsideCountingTwice) {
    const std::vector<std::pair<std::string, engine::Rect>> pause = {
        {"Resume", Shot(115, 357.5f, 310, 75)}, {"Replay", Shot(115, 447.5f, 310, 75)},
        {"Rate", Shot(115, 547.5f, 150, 65)},   {"Share", Shot(275, 547.5f, 150, 65)},
        {"Far", Shot(0, 900, 40, 40)},
    };
    struct Case {
        std::string from;
        FocusMove move;
        std::optional<std::string> to;
    };
    const Case cases[] = {
        {"Resume", FocusMove::Down, "Replay"},
        // Rate and Share are as near: the earlier wins.
        {"Replay", FocusMove::Down, "Rate"},
        {"Rate", FocusMove::Right, "Share"},
        {"Share", FocusMove::Up, "Replay"},
        {"Share", FocusMove::Left, "Rate"},
        // Far lies far below and to the left of Rate; Share is beside it.
        {"Rate", FocusMove::Down, "Far"},
        // The edges: nothing lies that way.
        {"Resume", FocusMove::Up, std::nullopt},
        {"Far", FocusMove::Left, std::nullopt},
        {"Far", FocusMove::Down, std::nullopt},
        {"Share", FocusMove::Right, std::nullopt},
        // Far lies below Resume, but much further aside than along the way.
        {"Resume", FocusMove::Left, std::nullopt},
    };
    const std::vector<engine::Rect> rects = RectsOf(pause);
    auto indexOf = [&](const std::string& name) {
        for (size_t i = 0; i < pause.size(); ++i) {
            if (pause[i].first == name) {
                return i;
            }
        }
        return pause.size();
    };
    for (const Case& c : cases) {
        const std::optional<size_t> next = NextInDirection(rects, indexOf(c.from), c.move);
        const std::optional<std::string> to =
            next ? std::optional<std::string>{pause[*next].first} : std::nullopt;
        EXPECT_EQ(to, c.to) << c.from << " " << static_cast<int>(c.move);
    }
    // The home screen's Play button up: the pet and wheel buttons are as near; the first wins.
    const std::vector<engine::Rect> home = RectsOf(kHome);
    EXPECT_EQ(NextInDirection(home, 3, FocusMove::Up), std::optional<size_t>{2});
    EXPECT_EQ(NextInDirection(home, 99, FocusMove::Up), std::nullopt);
}

}  // namespace
}  // namespace pawpair::framework

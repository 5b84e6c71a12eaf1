/*
 * Feeds hand-made SDL window events to SpoilsShownFrame and compares the answers with a table:
 * four kinds that spoil the frame and three that do not.
 */
#include "engine/backend/sdl/window_repaint.h"

#include <gtest/gtest.h>

namespace pawpair::engine {
namespace {

TEST(WindowRepaint, AWindowUncoveredOrResizedPaintsAgainButFocusAndMovesDoNot) {
    struct Case {
        Uint8 event;
        bool spoils;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_EXPOSED, true},      {SDL_WINDOWEVENT_SHOWN, true},
        {SDL_WINDOWEVENT_SIZE_CHANGED, true}, {SDL_WINDOWEVENT_RESTORED, true},
        {SDL_WINDOWEVENT_MOVED, false},       {SDL_WINDOWEVENT_FOCUS_LOST, false},
        {SDL_WINDOWEVENT_ENTER, false},
    };
    for (const Case& c : cases) {
        SDL_WindowEvent event{};
        event.type = SDL_WINDOWEVENT;
        event.event = c.event;
        // The event kind is a Uint8, which a stream would print as a character, hence the cast to
        // int.
        EXPECT_EQ(SpoilsShownFrame(event), c.spoils) << static_cast<int>(c.event);
    }
}

}  // namespace
}  // namespace pawpair::engine

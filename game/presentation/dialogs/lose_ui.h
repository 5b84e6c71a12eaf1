#pragma once

#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The dialog of a lost level, opened by the board 0.5 s after the time ran out.
class LoseUI : public framework::MonoFrame {};

}  // namespace pawpair

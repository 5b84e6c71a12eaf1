#pragma once

#include <any>

#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The dialog of a won level, opened by the board 0.5 s after the last pair went.
class WinUI : public framework::MonoFrame {
  public:
    void Show(const std::any& data) override;
};

}  // namespace pawpair

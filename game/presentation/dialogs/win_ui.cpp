#include "game/presentation/dialogs/win_ui.h"

namespace pawpair {

void WinUI::Show(const std::any& data) {
    MonoFrame::Show(data);
}

}  // namespace pawpair

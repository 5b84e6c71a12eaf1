#include "game/presentation/dialogs/lose_ui.h"

/*
 * Calls from engine/core into engine/ui, while Ui itself calls Core.
 */
#include "engine/ui/ui.h"
int ReachesUp() {
    return Ui();
}

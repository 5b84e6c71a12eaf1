/*
 * Calls from game/rules into engine/core and returns Core's 1.
 */
#include "engine/core/core.h"
int Rules() {
    return Core();
}

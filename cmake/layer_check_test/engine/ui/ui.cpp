/*
 * Calls from engine/ui into engine/core and returns Core's 1.
 */
#include "engine/core/core.h"
int Ui() {
    return Core();
}

/*
 * Returns the constant 1, which Ui and Rules pass on.
 */
#include "engine/core/core.h"
int Core() {
    return 1;
}

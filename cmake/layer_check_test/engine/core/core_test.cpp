#include "engine/backend/headless/driver.h"
#include "engine/ui/ui.h"

#include "engine/services/run_services.h"

namespace pawpair::engine {

RunServices::RunServices(World&) {}

RunServices::~RunServices() {
    // Newest first: a service installed later may use one installed before it until it is gone.
    while (!owned_.empty()) {
        owned_.pop_back();
    }
}

}  // namespace pawpair::engine

#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/picture_revision.h"
#include "engine/core/world.h"

namespace pawpair::engine {

World* Component::world() const {
    return gameObject_ != nullptr ? gameObject_->world() : nullptr;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    PictureRevision::Bump();
    // Active in the hierarchy means in a loaded scene, so in a world.
    if (gameObject_ != nullptr && gameObject_->activeInHierarchy()) {
        gameObject_->world()->lifecycle().Reconcile(*this);
    }
}

}  // namespace pawpair::engine

#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/picture_revision.h"

namespace pawpair::engine {

void Material::SetFloat(std::string_view name, float value) {
    auto found = std::ranges::find(floats_, name, &MaterialFloat::name);
    if (found != floats_.end()) {
        PictureRevision::Assign(found->value, value);
    } else {
        floats_.push_back({std::string{name}, value});
        PictureRevision::Bump();
    }
}

float Material::GetFloat(std::string_view name) const {
    auto found = std::ranges::find(floats_, name, &MaterialFloat::name);
    return found != floats_.end() ? found->value : 0.0f;
}

bool Material::HasFloat(std::string_view name) const {
    return std::ranges::find(floats_, name, &MaterialFloat::name) != floats_.end();
}

}  // namespace pawpair::engine

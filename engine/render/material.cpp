/*
 * Keeps a material's named floats in a short list searched from the front, so a name has at most
 * one entry. Each write reports to the picture revision, and setting a value it already has counts
 * as no change.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/picture_revision.h"

namespace pawpair::engine {
namespace {

template <typename Floats>
auto FindFloat(Floats& floats, std::string_view name) {
    return std::find_if(floats.begin(), floats.end(),
                        [name](const MaterialFloat& entry) { return entry.name == name; });
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) {
    auto found = FindFloat(floats_, name);
    if (found != floats_.end()) {
        PictureRevision::Assign(found->value, value);
    } else {
        // A new name counts as a change even at value 0, because the draw list carries the entries
        // themselves.
        floats_.push_back({std::string{name}, value});
        PictureRevision::Bump();
    }
}

float Material::GetFloat(std::string_view name) const {
    auto found = FindFloat(floats_, name);
    return found != floats_.end() ? found->value : 0.0f;
}

bool Material::HasFloat(std::string_view name) const {
    return FindFloat(floats_, name) != floats_.end();
}

}  // namespace pawpair::engine

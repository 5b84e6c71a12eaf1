/*
 * Ranks a sorting layer by its index in a back-to-front list of names, so that layers can be
 * compared as plain integers. Define replaces the whole list, and RankOf searches it anew on each
 * call, so a new order counts from the next call on.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/picture_revision.h"

namespace pawpair::engine {

void SortingLayers::Define(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), kDefault) == backToFront.end()) {
        backToFront.insert(backToFront.begin(), std::string{kDefault});
    }
    PictureRevision::Assign(names_, std::move(backToFront));
}

int SortingLayers::RankOf(std::string_view layer) const {
    auto rankOf = [this](std::string_view name) {
        return static_cast<int>(std::find(names_.begin(), names_.end(), name) - names_.begin());
    };
    const int rank = rankOf(layer);
    if (rank < static_cast<int>(names_.size())) {
        return rank;
    }
    if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), layer) ==
        reportedUnknown_.end()) {
        reportedUnknown_.emplace_back(layer);
        Log::Warning("SortingLayers : unknown layer " + std::string{layer} + " sorts as Default");
    }
    // Default is in the list from the start and Define keeps it there, so this second search finds
    // it: with Default, Tiles, Effects, an unknown "Smoke" ranks 0.
    return rankOf(kDefault);
}

}  // namespace pawpair::engine

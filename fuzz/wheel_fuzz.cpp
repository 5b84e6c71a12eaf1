/*
 * Puts the fuzzer's bytes through the wheel's catalogue, counting whole groups and not what they
 * hold: 5 groups listed and 3 kept must come with exactly two errors.
 */
#include "fuzz/catalogue_fuzz.h"
#include "game/meta/wheel/spiner_resource.h"

using namespace pawpair;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Catalogue<SpinerResource> wheel{
        .name = SpinerResource::kResourceName,
        .listed =
            [](const nlohmann::json& document) { return document.at("spinerBonusGroups").size(); },
        .kept = [](const SpinerResource& read) { return read.spinerBonusGroups.size(); },
        .most = SpinerResource::kMaxGroups};
    fuzz::FuzzCatalogue(wheel, data, size);
    return 0;
}

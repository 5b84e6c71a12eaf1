/*
 * Feeds the fuzzer's bytes to the recipe book as its JSON document; when a book is read, its
 * sounds are weighed against the document's "sounds" list and the errors logged.
 */
#include "engine/synth/synthesizer.h"
#include "fuzz/catalogue_fuzz.h"

using namespace pawpair;

// A recipe with a fault refuses the whole book.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Catalogue<engine::SoundRecipeBook> recipes{
        .name = "SoundRecipes",
        .listed = [](const nlohmann::json& document) { return document.at("sounds").size(); },
        .kept = [](const engine::SoundRecipeBook& read) { return read.sounds.size(); },
        .most = engine::SoundRecipeBook::kMaxSounds};
    fuzz::FuzzCatalogue(recipes, data, size);
    return 0;
}

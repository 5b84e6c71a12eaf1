#include "fuzz/catalogue_fuzz.h"
#include "game/audio/sound_manager.h"

using namespace pawpair;

// The named sounds are fixed members: the catalogue is read whole or refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Catalogue<SoundManager> clips{
        .name = SoundManager::kResourceName,
        .listed = [](const nlohmann::json&) { return size_t{1}; },
        .kept = [](const SoundManager&) { return size_t{1}; },
        .most = 1};
    fuzz::FuzzCatalogue(clips, data, size);
    return 0;
}

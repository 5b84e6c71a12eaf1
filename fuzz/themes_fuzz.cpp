#include "fuzz/catalogue_fuzz.h"
#include "game/themes/theme_resource.h"

using namespace pawpair;

// A theme with a fault refuses the whole catalogue: every theme a level can reach must be sound.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Catalogue<ThemeResource> themes{
        .name = ThemeResource::kResourceName,
        .listed = [](const nlohmann::json& document) { return document.at("themes").size(); },
        .kept = [](const ThemeResource& read) { return read.Themes().size(); },
        .most = ThemeResource::kMaxThemes};
    fuzz::FuzzCatalogue(themes, data, size);
    return 0;
}

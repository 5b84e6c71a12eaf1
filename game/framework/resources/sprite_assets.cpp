/*
 * Describes sprites from files in the content folder without reading any pixels. LoadSprite covers
 * a whole image, while LoadSheet makes one sprite for each entry of a JSON list. Nothing is
 * cached, so each call goes to the disk again and returns new objects.
 */
#include "game/framework/resources/sprite_assets.h"

#include <fstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/framework/resources/base_utils.h"

namespace pawpair::framework::SpriteAssets {
namespace {

// Appends the extension instead of replacing one, so a dot in the name survives: "ui/v1.2" gives
// "ui/v1.2.png".
std::filesystem::path ContentFile(std::string_view path, const char* extension) {
    return engine::Resources::contentDirectory() / "data" / (std::string{path} + extension);
}

bool IsFile(const std::filesystem::path& file) {
    // The error_code overload turns a failed check into false instead of an exception.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

std::shared_ptr<const Sprite> LoadSprite(std::string_view path) {
    std::filesystem::path image = ContentFile(path, ".png");
    if (!IsFile(image)) {
        return nullptr;
    }
    return std::make_shared<const Sprite>(
        Sprite{BaseUtils::GetFilenameWithoutExtension(path), std::move(image), std::nullopt});
}

std::vector<std::shared_ptr<const Sprite>> LoadSheet(std::string_view path) {
    const std::filesystem::path listFile = ContentFile(path, ".json");
    std::ifstream in{listFile};
    if (!in) {
        return {};
    }
    const std::filesystem::path image = ContentFile(path, ".png");
    std::vector<std::shared_ptr<const Sprite>> frames;
    // Bad JSON, a missing member and a value of the wrong type all throw an nlohmann exception, so
    // one handler covers them.
    try {
        const nlohmann::json list = nlohmann::json::parse(in);
        for (const nlohmann::json& entry : list.at("sprites")) {
            const PixelRect frame{entry.at("x").get<int32_t>(), entry.at("y").get<int32_t>(),
                                  entry.at("width").get<int32_t>(),
                                  entry.at("height").get<int32_t>()};
            frames.push_back(std::make_shared<const Sprite>(
                Sprite{entry.at("name").get<std::string>(), image, frame}));
        }
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("SpriteAssets : cannot read " + listFile.string() + " : " +
                           error.what());
        // Frames already read are dropped too: if the third entry lacks "width", the first two are
        // not returned.
        return {};
    }
    return frames;
}

}  // namespace pawpair::framework::SpriteAssets

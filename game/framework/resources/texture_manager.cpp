#include "game/framework/resources/texture_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/framework/resources/base_utils.h"
#include "game/framework/resources/sprite_assets.h"
#include "game/framework/singletons/dont_destroy.h"

namespace pawpair::framework {
namespace {

std::string InLang(std::string_view path) {
    return std::string{TextureManager::LANG}.append(path);
}

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace

TextureManager& TextureManager::Instance() {
    if (!instance_) {
        engine::GameObject& home = engine::World::Current().CreateObject("TextureManager");
        home.AddComponent<DontDestroy>();
        instance_ = &home.AddComponent<TextureManager>();
    }
    return *instance_;
}

void TextureManager::RegisterJSON(nlohmann::ordered_json textureJSON) {
    textureJSON_ = std::move(textureJSON);
}

std::shared_ptr<const Sprite> TextureManager::LoadTexture(std::string_view path) {
    if (auto found = allSprites_.find(path); found != allSprites_.end()) {
        return found->second;
    }
    return LoadNewTexture(path);
}

std::shared_ptr<const Sprite> TextureManager::LoadNewTexture(std::string_view path) {
    if (std::shared_ptr<const Sprite> single = SpriteAssets::LoadSprite(InLang(path))) {
        allSprites_.emplace(std::string{path}, single);
        return single;
    }
    if (std::optional<std::string> sheet = FindSheetOf(path)) {
        return LoadSpriteFromSpriteSheet(path, *sheet);
    }
    engine::Log::Error("TextureManager::LoadNewTexture Cannot load texture at " +
                       std::string{path});
    return nullptr;
}

std::optional<std::string> TextureManager::FindSheetOf(std::string_view path) const {
    if (!textureJSON_.is_object()) {
        return std::nullopt;
    }
    for (const auto& [folder, frames] : textureJSON_.items()) {
        if (!frames.is_object()) {
            continue;
        }
        for (const auto& [frameFile, frame] : frames.items()) {
            if (folder + "/" + BaseUtils::GetFilenameWithoutExtension(frameFile) != path) {
                continue;
            }
            const auto source = frame.is_object() ? frame.find("src") : frame.end();
            if (source == frame.end() || !source->is_string()) {
                engine::Log::Error("TextureManager::LoadNewTexture the sheet index entry " +
                                   folder + "/" + frameFile + " names no \"src\" file");
                return std::nullopt;
            }
            return folder + "/" +
                   BaseUtils::GetFilenameWithoutExtension(source->get<std::string>());
        }
    }
    return std::nullopt;
}

std::shared_ptr<const Sprite> TextureManager::LoadSpriteFromSpriteSheet(
    std::string_view path, const std::string& sheetPath) {
    auto sheet = allSheets_.find(sheetPath);
    if (sheet == allSheets_.end()) {
        sheet = allSheets_.emplace(sheetPath, SheetSprites{}).first;
        for (std::shared_ptr<const Sprite>& sprite : SpriteAssets::LoadSheet(InLang(sheetPath))) {
            const std::string name = sprite->name;
            sheet->second.insert_or_assign(name, std::move(sprite));
        }
    }
    const std::string spriteName = BaseUtils::GetFilenameWithoutExtension(path);
    if (auto sprite = sheet->second.find(spriteName); sprite != sheet->second.end()) {
        return sprite->second;
    }
    engine::Log::Error("TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at " +
                       std::string{path});
    return nullptr;
}

void TextureManager::UnloadTexture(std::string_view path) {
    if (auto single = allSprites_.find(path); single != allSprites_.end()) {
        allSprites_.erase(single);
        return;
    }
    for (const auto& [sheetName, sprites] : allSheets_) {
        const std::string prefix = BaseUtils::GetDirname(sheetName) + "/";
        if (!path.starts_with(prefix)) {
            continue;
        }
        if (sprites.contains(path.substr(prefix.size()))) {
            UnloadSheet(std::string{sheetName});
            return;
        }
    }
}

void TextureManager::UnloadSheet(std::string_view sheetName) {
    if (auto sheet = allSheets_.find(sheetName); sheet != allSheets_.end()) {
        allSheets_.erase(sheet);
    }
}

void TextureManager::UnloadAllTextures() {
    allSheets_.clear();
    allSprites_.clear();
}

std::vector<std::string> TextureManager::spriteNames() const {
    return KeysOf(allSprites_);
}

std::vector<std::string> TextureManager::sheetNames() const {
    return KeysOf(allSheets_);
}

}  // namespace pawpair::framework

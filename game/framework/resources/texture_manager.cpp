/*
 * Turns short texture paths into sprites of the world's art and remembers what it found.
 * LoadTexture asks allSprites_, then the art for a texture of that path, and last the JSON index
 * for the sheet that holds the frame. Whole images are kept in allSprites_ and sheet frames in
 * allSheets_, both under paths without the LANG prefix. RegisterJSON therefore has to come before
 * a lookup that needs a sheet. Unloading forgets cached pointers and leaves the art itself alone.
 */
#include "game/framework/resources/texture_manager.h"

#include <functional>
#include <utility>

#include "engine/core/world.h"
#include "game/common/report.h"
#include "game/framework/resources/base_utils.h"
#include "game/framework/singletons/dont_destroy.h"
#include "game/framework/singletons/world_instance.h"

namespace pawpair::framework {
namespace {

std::string InLang(std::string_view path) {
    return std::string{TextureManager::LANG}.append(path);
}

engine::TextureRegistry& Art() {
    // Asked for anew on each call, so the registry is that of the world current at that moment.
    return engine::World::Current().Service<engine::TextureRegistry>();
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

// Calls visit(folder, frame file, frame) for every frame entry of the index, in index order,
// until it returns true.
bool VisitFrames(const nlohmann::ordered_json& index,
                 const std::function<bool(const std::string&, const std::string&,
                                          const nlohmann::ordered_json&)>& visit) {
    // A null or otherwise non-object index has no frames, so lookups simply find nothing.
    if (!index.is_object()) {
        return false;
    }
    for (const auto& [folder, frames] : index.items()) {
        if (!frames.is_object()) {
            continue;
        }
        for (const auto& [frameFile, frame] : frames.items()) {
            if (visit(folder, frameFile, frame)) {
                return true;
            }
        }
    }
    return false;
}

// The sheet path of a frame entry: its folder and "src" file without extension; none when the
// entry names no "src" file.
std::optional<std::string> SheetOfFrame(const std::string& folder,
                                        const nlohmann::ordered_json& frame) {
    // On a frame that is not an object find gives end(), so it is treated like one without "src".
    const auto source = frame.find("src");
    if (source == frame.end() || !source->is_string()) {
        return std::nullopt;
    }
    // Folder "ui" with "src" of "icons.png" gives "ui/icons".
    return folder + "/" + BaseUtils::GetFilenameWithoutExtension(source->get<std::string>());
}

std::string FramePath(const std::string& folder, const std::string& frameFile) {
    return folder + "/" + BaseUtils::GetFilenameWithoutExtension(frameFile);
}

}  // namespace

TextureManager& TextureManager::Instance() {
    engine::World& world = engine::World::Current();
    // A reference, so the assignment below is what later calls find. It holds the manager weakly:
    // once that is gone the test fails and a new one is made.
    engine::WeakRef<TextureManager>& kept = InstanceIn<TextureManager>(world);
    if (!kept) {
        engine::GameObject& home = world.CreateObject("TextureManager");
        home.AddComponent<DontDestroy>();
        kept = &home.AddComponent<TextureManager>();
    }
    return *kept;
}

void TextureManager::RegisterJSON(nlohmann::ordered_json textureJSON) {
    // Replaces the whole index but leaves the caches, so a sheet read earlier keeps its sprites
    // until it is unloaded.
    textureJSON_ = std::move(textureJSON);
}

const engine::Sprite* TextureManager::LoadTexture(std::string_view path) {
    if (auto found = allSprites_.find(path); found != allSprites_.end()) {
        return found->second;
    }
    return LoadNewTexture(path);
}

const engine::Sprite* TextureManager::LoadNewTexture(std::string_view path) {
    const std::string resource = InLang(path);
    // Tested before the index, so an image of its own wins over a sheet frame with the same path.
    if (Art().FindTexture(resource) != nullptr) {
        // Every texture carries a sprite of its own name covering all of it.
        const engine::Sprite* whole = Art().FindSprite(resource);
        allSprites_.emplace(std::string{path}, whole);
        return whole;
    }
    if (std::optional<std::string> sheet = FindSheetOf(path)) {
        // The frame is not added to allSprites_. A repeated request walks the index again and then
        // finds the sheet in allSheets_, which lets UnloadSheet drop its frames together.
        return LoadSpriteFromSpriteSheet(path, *sheet);
    }
    Report::Error("TextureManager::LoadNewTexture Cannot load texture at " + std::string{path});
    return nullptr;
}

std::optional<std::string> TextureManager::FindSheetOf(std::string_view path) const {
    std::optional<std::string> sheet;
    VisitFrames(textureJSON_, [&](const std::string& folder, const std::string& frameFile,
                                  const nlohmann::ordered_json& frame) {
        if (FramePath(folder, frameFile) != path) {
            return false;
        }
        sheet = SheetOfFrame(folder, frame);
        if (!sheet) {
            Report::Error(
                "TextureManager::LoadNewTexture",
                "the sheet index entry " + folder + "/" + frameFile + " names no \"src\" file");
        }
        // The first entry that matches ends the walk, even when it names no sheet.
        return true;
    });
    return sheet;
}

const engine::Sprite* TextureManager::LoadSpriteFromSpriteSheet(std::string_view path,
                                                                const std::string& sheetPath) {
    auto sheet = allSheets_.find(sheetPath);
    if (sheet == allSheets_.end()) {
        // An empty result is kept too, so a sheet whose texture is missing is not read again until
        // it is unloaded.
        sheet = allSheets_.emplace(sheetPath, ReadSheet(sheetPath)).first;
    }
    const std::string spriteName = BaseUtils::GetFilenameWithoutExtension(path);
    if (auto sprite = sheet->second.find(spriteName); sprite != sheet->second.end()) {
        return sprite->second;
    }
    Report::Error("TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at " +
                  std::string{path});
    return nullptr;
}

TextureManager::SheetSprites TextureManager::ReadSheet(const std::string& sheetPath) const {
    const std::string texture = InLang(sheetPath);
    SheetSprites sprites;
    if (Art().FindTexture(texture) == nullptr) {
        return sprites;
    }
    VisitFrames(textureJSON_, [&](const std::string& folder, const std::string& frameFile,
                                  const nlohmann::ordered_json& frame) {
        // An entry without "src" gives an empty optional, which is unequal to every path, so it is
        // skipped here.
        if (SheetOfFrame(folder, frame) != sheetPath) {
            return false;
        }
        const engine::Sprite* sprite = Art().FindSprite(InLang(FramePath(folder, frameFile)));
        // The art may hold a sprite of this name cut from another texture; that one does not
        // belong to the sheet.
        if (sprite != nullptr && sprite->texture == texture) {
            // A later frame of the same name replaces an earlier one.
            sprites.insert_or_assign(BaseUtils::GetFilenameWithoutExtension(frameFile), sprite);
        }
        // Keeps the walk going, since the frames of a sheet can be spread over the index.
        return false;
    });
    return sprites;
}

void TextureManager::UnloadTexture(std::string_view path) {
    if (auto single = allSprites_.find(path); single != allSprites_.end()) {
        allSprites_.erase(single);
        return;
    }
    for (const auto& [sheetName, sprites] : allSheets_) {
        // Sheet "ui/icons" gives the prefix "ui/", so "ui/star" is looked up as "star". A match
        // unloads the whole sheet, not the single frame.
        const std::string prefix = BaseUtils::GetDirname(sheetName) + "/";
        if (path.starts_with(prefix) && sprites.contains(path.substr(prefix.size()))) {
            UnloadSheet(std::string{sheetName});
            // The erase has invalidated the loop's iterator, so the loop must end here.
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
    // Copies of the keys, so the list stays good when textures are loaded or unloaded later.
    return KeysOf(allSprites_);
}

std::vector<std::string> TextureManager::sheetNames() const {
    return KeysOf(allSheets_);
}

}  // namespace pawpair::framework

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/framework/resources/sprite.h"

namespace pawpair::framework {

// The process's sprite cache. A texture path ("ui/star") names a single image under "lang/", or a
// frame of a sprite sheet found through the registered sheet index, in which case the whole sheet
// is loaded the first time any of its frames is asked for. Each is read once until unloaded.
//
// The sheet index is a JSON object: each member is a folder, holding one member per frame file
// ("star.png") whose value holds "src", the file of the sheet image that contains the frame:
//   {"ui": {"star.png": {"src": "atlas.png"}}}   ->  ui/star is in the sheet ui/atlas
class TextureManager : public engine::Component {
  public:
    static constexpr std::string_view LANG = "lang/";

    // Made on first use (and again once destroyed) on an object that survives scene loads.
    static TextureManager& Instance();

    // Replaces the sheet index; folders are searched in the order they appear in it.
    void RegisterJSON(nlohmann::ordered_json textureJSON);
    // Null, with an error, when the path is neither an image nor a frame of a sheet.
    std::shared_ptr<const Sprite> LoadTexture(std::string_view path);
    // Forgets a single sprite, or else the whole sheet that holds a frame of that path.
    void UnloadTexture(std::string_view path);
    void UnloadSheet(std::string_view sheetName);
    void UnloadAllTextures();

    // What is loaded: the paths of single sprites and of sheets, in order.
    std::vector<std::string> spriteNames() const;
    std::vector<std::string> sheetNames() const;

  private:
    using SheetSprites = std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>;

    std::shared_ptr<const Sprite> LoadNewTexture(std::string_view path);
    std::shared_ptr<const Sprite> LoadSpriteFromSpriteSheet(std::string_view path,
                                                            const std::string& sheetPath);
    // The sheet that the index places the path in, if any.
    std::optional<std::string> FindSheetOf(std::string_view path) const;

    nlohmann::ordered_json textureJSON_ = nlohmann::ordered_json::object();
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> allSprites_;
    std::map<std::string, SheetSprites, std::less<>> allSheets_;

    static inline engine::WeakRef<TextureManager> instance_;
};

}  // namespace pawpair::framework

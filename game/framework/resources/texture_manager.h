#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/texture_registry.h"

namespace pawpair::framework {

// The process's sprite cache over the world's named art (engine::TextureRegistry). A texture path
// ("ui/star") names, under "lang/", either a texture of its own ("lang/ui/star", used whole), or a
// frame of a sprite sheet found through the registered sheet index; the first frame asked for
// brings in every frame the index lists on that sheet. A frame of the sheet "lang/ui/atlas" is the
// sprite registered as "lang/<folder>/<frame name>" on that texture.
//
// The sheet index is a JSON object: each member is a folder, holding one member per frame file
// ("star.png") whose value holds "src", the file of the sheet image that contains the frame:
//   {"ui": {"star.png": {"src": "atlas.png"}}}   ->  ui/star is a frame of the sheet ui/atlas
class TextureManager : public engine::Component {
  public:
    static constexpr std::string_view LANG = "lang/";

    // The current world's, made there on first use (and again once destroyed) on an object that
    // survives scene loads.
    static TextureManager& Instance();

    // Replaces the sheet index; folders are searched in the order they appear in it.
    void RegisterJSON(nlohmann::ordered_json textureJSON);
    // Null, with an error, when the path is neither a texture nor a frame of a sheet.
    const engine::Sprite* LoadTexture(std::string_view path);
    // Forgets a single sprite, or else the whole sheet that holds a frame of that path.
    void UnloadTexture(std::string_view path);
    void UnloadSheet(std::string_view sheetName);
    void UnloadAllTextures();

    // What is loaded: the paths of single sprites and of sheets, in order.
    std::vector<std::string> spriteNames() const;
    std::vector<std::string> sheetNames() const;

  private:
    using SheetSprites = std::map<std::string, const engine::Sprite*, std::less<>>;

    const engine::Sprite* LoadNewTexture(std::string_view path);
    const engine::Sprite* LoadSpriteFromSpriteSheet(std::string_view path,
                                                    const std::string& sheetPath);
    // The sheet that the index places the path in, if any.
    std::optional<std::string> FindSheetOf(std::string_view path) const;
    // The frames that the index lists on the sheet and the world has on its texture.
    SheetSprites ReadSheet(const std::string& sheetPath) const;

    nlohmann::ordered_json textureJSON_ = nlohmann::ordered_json::object();
    std::map<std::string, const engine::Sprite*, std::less<>> allSprites_;
    std::map<std::string, SheetSprites, std::less<>> allSheets_;
};

}  // namespace pawpair::framework

#pragma once

#include <SDL2/SDL.h>

#include <compare>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/pixel_image.h"
#include "engine/render/texture_registry.h"

namespace pawpair::engine {

// The pixels behind the names of the world's TextureRegistry. Each texture keeps a chain of
// halved copies, so that art drawn much smaller than its size (an emoji tile on a phone-sized
// window) is sampled from a copy near its size on screen, and a greyed copy made on first use.
// A texture of one colour throughout is known as plain, so that it can be drawn as a fill.
class SdlTextures {
  public:
    static constexpr int kMaxLevels = 4;
    static constexpr uint64_t kSettleFrames = 6;
    static constexpr uint64_t kStillFrames = 30;

    SdlTextures(SDL_Renderer* renderer, TextureRegistry& registry)
        : renderer_{renderer}, registry_{registry} {}
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // Uploads the image under `name` and registers its size (and the whole-texture sprite);
    // replaces a texture of the same name. False, logged, when SDL refuses it.
    bool Add(const std::string& name, const PixelImage& image, float pixelsPerUnit = 100);
    // Takes the pixels of `name` from `painting`, which another thread may still be drawing,
    // when the texture is first picked (waiting for it then), so that start-up need not wait
    // for art it does not show yet. The caller has registered the size.
    void AddPainting(const std::string& name, std::shared_future<PixelImage> painting,
                     float pixelsPerUnit = 100);
    TextureRegistry& registry() { return registry_; }
    // Counts the uploads, so that a change of the pixels behind a name can be told.
    uint64_t version() const { return version_; }
    // Of the full-size level, in texels; zero for an unknown name.
    Vector2 SizeOf(std::string_view name) const;
    // The one colour of every texel of a plain texture; none for any other or an unknown name.
    std::optional<Rgba8> PlainColorOf(std::string_view name);

    // What to sample for `name` drawn with `texelsPerPixel` texels of level 0 to each screen
    // pixel; null for a name without pixels (reported once).
    SDL_Texture* Pick(std::string_view name, float texelsPerPixel, bool greyed);

    // `source` of a picked texture scaled to exactly `width` x `height` and tinted by `tint`
    // (colour and alpha), for a renderer that copies pixel for pixel, untinted, many times faster
    // than it scales or tints. Made once the same copy has been asked for in kSettleFrames
    // frames (art at rest, or a size a hop comes back to: a zoom or a tween that changes its size
    // every frame would only churn copies), so null until then; a window that paints only where
    // things changed asks for art beside them in some frames and not in others. Copies unused for
    // a while are dropped.
    // `flip` mirrors the copy.
    SDL_Texture* ExactCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                           SDL_Color tint, SDL_RendererFlip flip, uint64_t frame);

    // Textured triangles (`vertices` in pixels of a `width` x `height` copy, three indices each)
    // drawn once into a copy, for a renderer that fills triangles a pixel at a time many times
    // slower than it copies: a perspective disc, a radial fill at rest. Made once asked for in
    // kStillFrames frames, since a copy costs what drawing them costs and art that changes now
    // and then (grass swaying eight times a second) would only churn copies; dropped as
    // ExactCopy's. Its pixels are those of the triangles, each channel within a step.
    SDL_Texture* FlatCopy(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                          const std::vector<int>& triangles, int width, int height, uint64_t frame);

    // The copies made and held (exact and flat), which cost memory as their art does.
    size_t copiesHeld() const;

  private:
    struct Entry {
        int width = 0;  // of the full-size level
        int height = 0;
        std::vector<SDL_Texture*> levels;
        std::vector<SDL_Texture*> greyLevels;
        std::optional<Rgba8> plain;
    };

    struct Painting {
        std::shared_future<PixelImage> image;
        float pixelsPerUnit;
    };

    struct CopyKey {
        SDL_Texture* texture;
        int x, y, width, height, targetWidth, targetHeight;
        uint32_t tint;  // RGBA, 8 bits each
        int flip;
        friend auto operator<=>(const CopyKey&, const CopyKey&) = default;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;  // null until asked for in kSettleFrames frames
        uint64_t frames = 0;             // that asked for it
        uint64_t lastFrame = 0;
    };
    struct FlatKey {
        SDL_Texture* texture;
        int width, height;
        // The bits of each vertex's position and texture coordinates, and its packed colour.
        std::vector<uint32_t> vertices;
        std::vector<int> triangles;
        friend auto operator<=>(const FlatKey&, const FlatKey&) = default;
    };

    void TakePainting(std::string_view name);
    SDL_Texture* MakeCopy(const CopyKey& key);
    SDL_Texture* MakeFlatCopy(const FlatKey& key, const std::vector<SDL_Vertex>& vertices);
    // Counts the frame that asks for `copy`; true once it has been asked for in `frames` frames
    // and is to be made.
    static bool Settles(Copy& copy, uint64_t frame, uint64_t frames);
    void DropStaleCopies(uint64_t frame);
    void ForgetCopiesOf(const std::vector<SDL_Texture*>& textures);
    SDL_Texture* Upload(const PixelImage& image);
    // The texels of a texture, read back through a target texture of its size.
    PixelImage ReadBack(SDL_Texture* texture, int width, int height);
    std::vector<SDL_Texture*> UploadChain(const PixelImage& image);
    static void Destroy(std::vector<SDL_Texture*>& textures);

    SDL_Renderer* renderer_;
    TextureRegistry& registry_;
    std::map<std::string, Entry, std::less<>> textures_;
    std::map<std::string, Painting, std::less<>> paintings_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::map<CopyKey, Copy> copies_;
    std::map<FlatKey, Copy> flatCopies_;
    uint64_t sweptFrame_ = 0;
    uint64_t version_ = 0;
};

}  // namespace pawpair::engine

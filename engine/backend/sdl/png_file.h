#pragma once

#include <filesystem>
#include <optional>

#include "engine/backend/pixel_image.h"

namespace pawpair::engine {

// False, logged, when the file cannot be written.
bool SavePng(const PixelImage& image, const std::filesystem::path& file);
// None, logged, when the file cannot be read as an image.
std::optional<PixelImage> LoadPng(const std::filesystem::path& file);

}  // namespace pawpair::engine

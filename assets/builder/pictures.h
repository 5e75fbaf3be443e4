// Pictures for the movie: JPEG data with an optional alpha plane, and the
// shapes that show them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "swf/types.h"

namespace builder {

struct Picture {
  swf::DefineBitsJpeg tag;
  int width = 0, height = 0;  // pixels
};

// A committed JPEG, with the alpha plane of a greyscale PNG of the same
// size (white opaque, black transparent) when one is given. Throws
// BuildError for a missing or unreadable file or a size mismatch.
Picture loadPicture(std::uint16_t id, const std::filesystem::path& jpeg,
                    const std::optional<std::filesystem::path>& alphaPng = std::nullopt);

// A picture made in memory: `rgb` holds width*height*3 bytes, `alpha`
// (empty or width*height bytes) the opacity of each pixel.
Picture encodePicture(std::uint16_t id, int width, int height, const std::vector<std::uint8_t>& rgb,
                      const std::vector<std::uint8_t>& alpha = {}, int quality = 88);

// The size of a JPEG from its header.
std::pair<int, int> jpegSize(const swf::Bytes& jpeg);

// A rectangle filled with the picture, drawn `width` x `height` pixels with
// its top left corner at (x, y).
swf::DefineShape pictureShape(std::uint16_t shapeId, const Picture& picture, double x, double y,
                              double width, double height);

swf::Bytes readFile(const std::filesystem::path& path);

}  // namespace builder

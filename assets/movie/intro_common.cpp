#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "assets/movie/ids.h"
#include "assets/movie/intro.h"

namespace movie::intro {

void fadeOut(builder::Placed& object) {
  object.holdUntil(ids::kFadeStart).fadeTo(ids::kTitleFrame, 0).removeAt(ids::kGameFrame);
}

builder::Picture artPicture(const builder::MovieBuilder& movie, std::uint16_t id,
                            const std::string& name, bool withAlpha, int width, int height,
                            PictureFallback fallback) {
  const std::filesystem::path jpeg = movie.asset("art/" + name + ".jpg");
  const std::filesystem::path alpha = movie.asset("art/" + name + "_alpha.png");
  if (!std::filesystem::exists(jpeg)) {
    return fallback(id, width, height);
  }
  return builder::loadPicture(id, jpeg, withAlpha ? std::optional(alpha) : std::nullopt);
}

builder::Picture plainPage(std::uint16_t id, int width, int height) {
  const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint8_t> rgb(size * 3);
  for (std::size_t i = 0; i < size; ++i) {
    rgb[i * 3] = 0xf4;
    rgb[i * 3 + 1] = 0xf2;
    rgb[i * 3 + 2] = 0xee;
  }
  return builder::encodePicture(id, width, height, rgb);
}

builder::Picture plainCog(std::uint16_t id, int width, int height) {
  // A grey wheel of twelve teeth with a hole, soft at the edge.
  const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint8_t> rgb(size * 3, 0x80), alpha(size, 0);
  const double cx = width / 2.0, cy = height / 2.0, outer = width * 0.46;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
      const bool tooth = std::cos(a * 12) > 0;
      const double edge = tooth ? outer : outer * 0.8;
      const double cover =
          std::clamp(edge - r + 0.5, 0.0, 1.0) * std::clamp(r - outer * 0.3 + 0.5, 0.0, 1.0);
      alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(std::lround(cover * 255));
    }
  }
  return builder::encodePicture(id, width, height, rgb, alpha);
}

}  // namespace movie::intro

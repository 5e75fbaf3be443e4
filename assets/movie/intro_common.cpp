/*
 * Both helpers the intro pieces share. fadeOut chains one hold, fade and removal onto a placed
 * object, so it keeps its last pose until the cross-fade starts, reaches alpha 0 on the title
 * frame and leaves on the game frame. artPicture builds both art paths, loads the alpha file only
 * when asked, and rejects a picture whose size differs.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "assets/builder/error.h"
#include "assets/movie/ids.h"
#include "assets/movie/intro.h"

namespace movie::intro {

void fadeOut(builder::Placed& object) {
  object.holdUntil(ids::kFadeStart).fadeTo(ids::kTitleFrame, 0).removeAt(ids::kGameFrame);
}

builder::Picture artPicture(const builder::MovieBuilder& movie, std::uint16_t id,
                            const std::string& name, bool withAlpha, int width, int height) {
  const std::filesystem::path jpeg = movie.asset("art/" + name + ".jpg");
  const std::filesystem::path alpha = movie.asset("art/" + name + "_alpha.png");
  builder::Picture picture =
      builder::loadPicture(id, jpeg, withAlpha ? std::optional(alpha) : std::nullopt);
  // The message names the JPEG path and both sizes, e.g. "… is 1200x1718 pixels, the movie needs
  // 1206x1718".
  if (picture.width != width || picture.height != height) {
    throw builder::BuildError(jpeg.string() + " is " + std::to_string(picture.width) + "x" +
                              std::to_string(picture.height) + " pixels, the movie needs " +
                              std::to_string(width) + "x" + std::to_string(height));
  }
  return picture;
}

}  // namespace movie::intro

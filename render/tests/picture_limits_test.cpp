// Pictures against the player's limits: sizes past them are left out with
// one report; the cache keeps what is on screen and lets go of the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/limits.h"
#include "render/bitmap_cache.h"
#include "render/tests/draw_test_support.h"

namespace render::testing {
namespace {

// side × side opaque grey pixels, with the product taken in int before the cast.
Picture grey(int side) {
  return Picture{
      side, side,
      std::vector<swf::Rgba>(static_cast<std::size_t>(side * side), swf::Rgba{128, 128, 128, 255})};
}

// A 16 × 16 JPEG whose header is rewritten to declare width × height. The data behind that header
// still holds 16 × 16.
swf::DefineBitsJpeg declaring(std::uint16_t id, std::uint32_t width, std::uint32_t height) {
  swf::DefineBitsJpeg tag = pictureTag(id, grey(16), false);
  tag.jpegData = declaringSize(std::move(tag.jpegData), width, height);
  return tag;
}

struct Reports {
  std::vector<std::string> said;
  BitmapCache::Report sink() {
    return [this](const std::string& m) { said.push_back(m); };
  }
};

struct SizeCase {
  std::uint32_t width, height;
  bool drawn;
  bool png = false;
  // When `said` is empty, the expected report names the declared size, such as "picture of 16384 x
  // 4096".
  std::string said{};  // when not drawn; else the size is named
};

class DeclaredSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DeclaredSizes, PastTheLimitsAreLeftOutAndReportedOnce) {
  const auto& [width, height, drawn, png, said] = GetParam();
  // This cache gets the player's full decoded-bytes budget, so the refusals below come from size
  // checks, not from lack of room.
  BitmapCache cache(player::limits::kDecodedBytes);
  Reports reports;
  cache.setReport(reports.sink());
  swf::DefineBitsJpeg tag = declaring(7, width, height);
  if (png) {
    tag.jpegData = pngDeclaring(width, height);
  }
  // The same tag is asked for on three frames, yet at most one report is expected.
  for (int frame = 0; frame < 3; ++frame) {
    cache.beginFrame();
    cairo_surface_t* picture = cache.picture(tag);
    EXPECT_EQ(picture != nullptr, drawn);
    if (picture != nullptr) {
      // A picture that is drawn has its declared size, not the 16 × 16 its data holds.
      EXPECT_EQ(cairo_image_surface_get_width(picture), static_cast<int>(width));
      EXPECT_EQ(cairo_image_surface_get_height(picture), static_cast<int>(height));
    }
  }
  if (drawn) {
    EXPECT_TRUE(reports.said.empty()) << reports.said.front();
  } else {
    ASSERT_EQ(reports.said.size(), 1U);
    const std::string expected =
        said.empty() ? "picture of " + std::to_string(width) + " x " + std::to_string(height)
                     : said;
    EXPECT_NE(reports.said.front().find("picture 7 is left out: " + expected), std::string::npos)
        << reports.said.front();
    // A refused picture leaves nothing held in the cache.
    EXPECT_EQ(cache.bytes(), 0U);
  }
}

// kPictureSide by 16 is drawn, but one more pixel of width is refused. 65535 square fails with a
// JPEG error rather than a size report. The last two cases put the same declared sizes in PNG
// data.
INSTANTIATE_TEST_SUITE_P(Crafted, DeclaredSizes,
                         ::testing::Values(SizeCase{16384, 4096, false},
                                           SizeCase{65535, 65535, false, false, "bad JPEG data"},
                                           SizeCase{player::limits::kPictureSide + 1, 16, false},
                                           SizeCase{4097, 4097, false},
                                           SizeCase{player::limits::kPictureSide, 16, true},
                                           SizeCase{256, 256, true},
                                           SizeCase{16000, 16000, false, true},
                                           SizeCase{16, 16, true, true}));

// A mark on a decoded surface: a picture decoded again comes without it.
cairo_user_data_key_t kSeen;

// Tags the surface object itself. A picture decoded again is a new surface and has no tag.
void mark(cairo_surface_t* s) { cairo_surface_set_user_data(s, &kSeen, &kSeen, nullptr); }
// A left-out picture comes back as null and counts as unmarked.
bool marked(cairo_surface_t* s) {
  return s != nullptr && cairo_surface_get_user_data(s, &kSeen) == &kSeen;
}

class Budget : public ::testing::Test {
 protected:
  // Room for two 64 x 64 pictures and a half.
  static constexpr std::size_t kPictureBytes = std::size_t{64} * 64 * 4;
  // Each picture takes 64 × 64 × 4 = 16384 bytes, so the budget is 40960 bytes: two pictures fit,
  // three (49152) do not.
  Budget() : cache_(kPictureBytes * 5 / 2) {
    cache_.setReport(reports_.sink());
    for (std::uint16_t id = 1; id <= 3; ++id) {
      tags_.push_back(pictureTag(id, grey(64), false));
    }
  }
  // Draws one frame of the given pictures; what each gave.
  std::vector<cairo_surface_t*> frame(const std::vector<int>& which) {
    // Starts a frame before any picture is asked for, so the cache knows which pictures this frame
    // shows.
    cache_.beginFrame();
    std::vector<cairo_surface_t*> got;
    got.reserve(which.size());
    for (int i : which) {
      // Indices 0..2 select the tags with ids 1..3.
      got.push_back(cache_.picture(tags_[static_cast<std::size_t>(i)]));
    }
    return got;
  }
  BitmapCache cache_;
  Reports reports_;
  std::vector<swf::DefineBitsJpeg> tags_;
};

TEST_F(Budget, PicturesOnScreenStayDecodedFrameAfterFrame) {
  auto first = frame({0, 1});
  mark(first[0]);
  mark(first[1]);
  for (int i = 0; i < 5; ++i) {
    // Both marks surviving each frame shows the two pictures on screen were never decoded again.
    auto again = frame({0, 1});
    EXPECT_TRUE(marked(again[0]) && marked(again[1])) << "decoded again in frame " << i;
  }
  EXPECT_LE(cache_.bytes(), kPictureBytes * 5 / 2);
  EXPECT_TRUE(reports_.said.empty());
}

TEST_F(Budget, ANewPictureTakesThePlaceOfTheOneNotOnScreen) {
  auto first = frame({0, 1});
  mark(first[0]);
  // Picture index 1 is off screen this frame, so it gives way to index 2. What remains is exactly
  // two pictures, 32768 bytes.
  auto second = frame({0, 2});
  ASSERT_NE(second[1], nullptr);
  EXPECT_TRUE(marked(second[0])) << "the picture on screen was let go";
  EXPECT_EQ(cache_.bytes(), 2 * kPictureBytes);
  EXPECT_TRUE(reports_.said.empty());
}

TEST_F(Budget, APictureWithoutRoomIsLeftOutOnceAndComesWhenRoomIsMade) {
  for (int i = 0; i < 3; ++i) {
    // Two pictures are on screen and fill the room, so the third is refused on every one of the
    // three frames but reported only once.
    auto got = frame({0, 1, 2});
    EXPECT_NE(got[0], nullptr);
    EXPECT_NE(got[1], nullptr);
    EXPECT_EQ(got[2], nullptr);
  }
  ASSERT_EQ(reports_.said.size(), 1U);
  EXPECT_NE(reports_.said.front().find("picture 3 is left out"), std::string::npos)
      << reports_.said.front();
  // Once pictures 0 and 1 are off screen, their room goes to picture 2.
  auto alone = frame({2});
  EXPECT_NE(alone[0], nullptr) << "the others are off screen now";
  EXPECT_LE(cache_.bytes(), kPictureBytes * 5 / 2);
}

TEST_F(Budget, APictureWithoutRoomIsNotDecodedAtAll) {
  // Its alpha plane is broken: decoding it would say so.
  tags_[2].version = 3;
  // The report names lack of room rather than the broken data. Together with the byte count, this
  // shows picture 3 was never decoded.
  tags_[2].alphaData = {1, 2, 3};
  frame({0, 1, 2});
  ASSERT_EQ(reports_.said.size(), 1U);
  EXPECT_NE(reports_.said.front().find("picture 3 is left out: the pictures on screen"),
            std::string::npos)
      << reports_.said.front();
  EXPECT_EQ(cache_.bytes(), 2 * kPictureBytes);
}

struct ScanCase {
  int scans;
  bool drawn;
};

class ProgressiveScans : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ProgressiveScans, PastTheLimitAreLeftOutWithOneReport) {
  const auto [scans, drawn] = GetParam();
  swf::DefineBitsJpeg tag = pictureTag(7, grey(16), false);
  // A progressive JPEG with the given number of scans.
  tag.jpegData = encodeJpeg(grey(16), 90, scans);
  BitmapCache cache(player::limits::kDecodedBytes);
  Reports reports;
  cache.setReport(reports.sink());
  for (int frame = 0; frame < 2; ++frame) {
    cache.beginFrame();
    EXPECT_EQ(cache.picture(tag) != nullptr, drawn) << scans << " scans";
  }
  if (drawn) {
    EXPECT_TRUE(reports.said.empty()) << reports.said.front();
  } else {
    ASSERT_EQ(reports.said.size(), 1U);
    EXPECT_NE(reports.said.front().find("picture 7 is left out: progressive JPEG of more than " +
                                        std::to_string(player::limits::kPictureScans)),
              std::string::npos)
        << reports.said.front();
  }
}

// kPictureScans scans are still drawn. One more is refused.
INSTANTIATE_TEST_SUITE_P(
    Crafted, ProgressiveScans,
    ::testing::Values(ScanCase{10, true},
                      ScanCase{static_cast<int>(player::limits::kPictureScans), true},
                      ScanCase{static_cast<int>(player::limits::kPictureScans) + 1, false}));

TEST(ProgressivePicture, DeclaringTooMuchIsRefusedAtItsHeader) {
  swf::DefineBitsJpeg tag = pictureTag(7, grey(16), false);
  // The header declares 16384 square over 12-scan progressive data. Both calls must fail on that
  // size, as the message checked below shows.
  tag.jpegData = declaringSize(encodeJpeg(grey(16), 90, 12), 16384, 16384);
  EXPECT_THROW(pictureSize(tag), BitmapError);
  try {
    decodeBitmap(tag);
    // Reaching this line means no error was thrown.
    ADD_FAILURE() << "decoded";
  } catch (const BitmapError& error) {
    EXPECT_NE(std::string(error.what()).find("picture of 16384 x 16384"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace render::testing

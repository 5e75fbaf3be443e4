// The built movie's header, its tags before the first frame, the code tag,
// the class bindings, the sounds and the pictures.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "assets/builder/movie_builder.h"
#include "assets/builder/pictures.h"
#include "assets/tests/movie_replay.h"
#include "swf/tag_codes.h"

namespace movie_test {
namespace {

// Pointers, in tag order, to each top-level tag of type T; tags inside sprites are not visited.
// They point into `tags` and stay valid only while it is unchanged.
template <typename T>
std::vector<const T*> allOf(const std::vector<swf::Tag>& tags) {
  std::vector<const T*> out;
  for (const swf::Tag& tag : tags) {
    if (const auto* t = std::get_if<T>(&tag.body)) {
      out.push_back(t);
    }
  }
  return out;
}

TEST(MovieHeader, AsTheFileStoresIt) {
  const BuiltMovie& m = builtMovie();
  // Eight bytes cover the three-byte signature, the version byte and the four-byte length read
  // below.
  ASSERT_GE(m.file.size(), 8u);
  EXPECT_EQ(std::string(m.file.begin(), m.file.begin() + 3), "FWS");
  EXPECT_EQ(m.file[3], 11);
  // The length is little-endian. The top byte is widened to uint32 first because a promoted int
  // shifted left by 24 cannot hold values from 0x80 up. Example: the hex bytes 10 27 00 00 give
  // 10000.
  const std::uint32_t length = m.file[4] | (m.file[5] << 8) | (m.file[6] << 16) |
                               (static_cast<std::uint32_t>(m.file[7]) << 24);
  // FWS marks an uncompressed file, so the stored length is the whole file's size.
  EXPECT_EQ(length, m.file.size());
  EXPECT_EQ(m.movie.header.version, 11);
  // In twips, 20 to a pixel: a stage of 320 by 480 pixels.
  EXPECT_EQ(m.movie.header.frameSize, (swf::Rect{0, 6400, 0, 9600}));
  // The rate is 8.8 fixed point, so 24 frames a second is stored as 6144.
  EXPECT_EQ(m.movie.header.frameRate.raw, 24 * 256);
  EXPECT_EQ(m.movie.header.frameCount, 301);
  // The header's count must match the number of frames ended by ShowFrame.
  EXPECT_EQ(framesOf(m.movie.tags).size(), 301u);
}

TEST(MovieHeader, TagsBeforeTheFirstFrame) {
  const auto& tags = builtMovie().movie.tags;
  ASSERT_GE(tags.size(), 4u);
  // Only FileAttributes is checked by position; the other tags may stand anywhere among the
  // top-level tags.
  const auto* attributes = std::get_if<swf::FileAttributes>(&tags[0].body);
  ASSERT_NE(attributes, nullptr) << "FileAttributes comes first";
  EXPECT_TRUE(attributes->hasMetadata);
  EXPECT_TRUE(attributes->actionScript3);
  EXPECT_FALSE(attributes->useNetwork);
  EXPECT_FALSE(attributes->useGpu);
  EXPECT_FALSE(attributes->useDirectBlit);

  const auto metadata = allOf<swf::Metadata>(tags);
  ASSERT_EQ(metadata.size(), 1u);
  EXPECT_NE(metadata[0]->xml.find("x:xmpmeta"), std::string::npos) << metadata[0]->xml;

  const auto background = allOf<swf::SetBackgroundColor>(tags);
  ASSERT_EQ(background.size(), 1u);
  EXPECT_EQ(background[0]->color, (swf::Rgba{255, 255, 255, 255}));

  const auto scenes = allOf<swf::SceneAndFrameLabels>(tags);
  ASSERT_EQ(scenes.size(), 1u);
  ASSERT_EQ(scenes[0]->scenes.size(), 1u);
  EXPECT_EQ(scenes[0]->scenes[0].offset, 0u);
  EXPECT_EQ(scenes[0]->scenes[0].name, "Escena 1");
  ASSERT_EQ(scenes[0]->labels.size(), 1u);
  // This list counts frames from 0, so 269 is frame 270 in the 1-based numbering of framesOf, as
  // the next test checks.
  EXPECT_EQ(scenes[0]->labels[0].frame, 269u);
  EXPECT_EQ(scenes[0]->labels[0].name, "transicion");
}

TEST(MovieHeader, OneFrameLabelOnFrame270) {
  const auto frames = framesOf(builtMovie().movie.tags);
  for (std::size_t f = 0; f < frames.size(); ++f) {
    for (const swf::Tag* tag : frames[f]) {
      if (const auto* label = std::get_if<swf::FrameLabel>(&tag->body)) {
        // f is 0-based; every FrameLabel found in any root frame must sit in frame 270.
        EXPECT_EQ(f + 1, 270u) << "label \"" << label->name << "\"";
        EXPECT_EQ(label->name, "transicion");
      }
    }
  }
  // This counts top-level tags only, so together with the loop it shows there is a single label in
  // the root timeline.
  const auto labels = allOf<swf::FrameLabel>(builtMovie().movie.tags);
  EXPECT_EQ(labels.size(), 1u);
}

TEST(CodeTag, OneReferenceOnFrameOneBeforeTheFirstBinding) {
  const auto frames = framesOf(builtMovie().movie.tags);
  const auto& first = frames.at(0);
  ASSERT_GE(first.size(), 3u);
  // Frame 1's last tag is expected to be its SymbolClass (see Bindings), so the code tag is looked
  // for second to last.
  const auto* code = std::get_if<swf::DoAbc>(&first[first.size() - 2]->body);
  ASSERT_NE(code, nullptr) << "the code tag stands right before the first binding";
  EXPECT_EQ(code->flags, 1u);
  EXPECT_EQ(code->name, "");
  // Of the 24 bytes, the first four must be zero and the other twenty must not all be zero.
  ASSERT_EQ(code->data.size(), 24u);
  EXPECT_TRUE(
      std::all_of(code->data.begin(), code->data.begin() + 4, [](auto b) { return b == 0; }));
  EXPECT_FALSE(std::all_of(code->data.begin() + 4, code->data.end(), [](auto b) { return b == 0; }))
      << "the digest identifies the build";
  // After the loading clip's placement.
  const auto place = std::find_if(first.begin(), first.end(), [](const swf::Tag* t) {
    return std::holds_alternative<swf::PlaceObject>(t->body);
  });
  ASSERT_NE(place, first.end());
  // The first placement's index must be below the code tag's index, first.size() - 2.
  EXPECT_LT(place - first.begin(), static_cast<std::ptrdiff_t>(first.size() - 2));
  EXPECT_EQ(allOf<swf::DoAbc>(builtMovie().movie.tags).size(), 1u);
}

struct BindingCase {
  int frame;
  std::vector<std::pair<std::uint16_t, std::string>> entries;
};

class Bindings : public ::testing::TestWithParam<BindingCase> {};

TEST_P(Bindings, LastInTheirFrameWithTheirSpritesDefinedThere) {
  const BindingCase& c = GetParam();
  const BuiltMovie& m = builtMovie();
  const auto frames = framesOf(m.movie.tags);
  // BindingCase frames are 1-based.
  const auto& frame = frames.at(static_cast<std::size_t>(c.frame - 1));
  ASSERT_FALSE(frame.empty());
  const auto* table = std::get_if<swf::SymbolClass>(&frame.back()->body);
  ASSERT_NE(table, nullptr) << "frame " << c.frame << " does not end with its bindings";
  ASSERT_EQ(table->entries.size(), c.entries.size());
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    EXPECT_EQ(table->entries[i].id, c.entries[i].first) << "entry " << i;
    EXPECT_EQ(table->entries[i].name, c.entries[i].second) << "entry " << i;
    // Each nonzero id must be a sprite defined in the same frame as the table that binds it; id 0
    // is exempt.
    if (c.entries[i].first != 0) {
      EXPECT_EQ(m.definedOnFrame(c.entries[i].first), c.frame)
          << "character " << c.entries[i].first;
      EXPECT_NO_THROW((void)m.sprite(c.entries[i].first));
    }
  }
}

// Three cases, one per table, and OnlyThreeTables confirms these are all the tables.
INSTANTIATE_TEST_SUITE_P(Frames, Bindings,
                         ::testing::Values(BindingCase{1, {{0, "vortamel_fla.MainTimeline"}}},
                                           BindingCase{138, {{54, "vortamel_fla.S_22"}}},
                                           BindingCase{301,
                                                       {{165, "vortamel_fla.S_54"},
                                                        {159, "vortamel_fla.S_52"},
                                                        {154, "vortamel_fla.S_42"},
                                                        {153, "vortamel_fla.S_50"},
                                                        {147, "vortamel_fla.S_49"},
                                                        {141, "vortamel_fla.S_48"},
                                                        {135, "vortamel_fla.S_47"},
                                                        {129, "vortamel_fla.S_46"},
                                                        {123, "vortamel_fla.S_43"},
                                                        {108, "vortamel_fla.S_35"}}}));

TEST(Bindings, OnlyThreeTables) {
  EXPECT_EQ(allOf<swf::SymbolClass>(builtMovie().movie.tags).size(), 3u);
}

// These are the frame counts the sprites declare, not counts of their ShowFrame tags.
TEST(BoundClips, FrameCounts) {
  const struct {
    std::uint16_t id;
    int frames;
  } clips[] = {{54, 125}, {108, 12}, {154, 1}, {123, 3},  {129, 5}, {135, 5},
               {141, 5},  {147, 5},  {153, 5}, {159, 70}, {165, 4}};
  for (const auto& c : clips) {
    EXPECT_EQ(builtMovie().sprite(c.id).frameCount, c.frames) << "character " << c.id;
  }
}

// One pass over the top-level tags in order, with `defined` holding the ids seen so far.
TEST(Movie, EveryCharacterDefinedOnceBeforeItsUse) {
  const BuiltMovie& m = builtMovie();
  std::set<std::uint16_t> defined;
  for (const swf::Tag& tag : m.movie.tags) {
    // Tags with no character id yield 0 and are handled as uses in the branches below.
    const std::uint16_t id = swf::characterIdOf(tag.body).value_or(0);
    if (id != 0) {
      // insert reports false when the id is already in the set, which flags a second definition.
      EXPECT_TRUE(defined.insert(id).second) << "character " << id << " defined twice";
      // The id is inserted first, so a tag that refers to its own id passes.
      for (std::uint16_t ref : builder::referencedIds(tag.body)) {
        EXPECT_TRUE(defined.contains(ref)) << id << " refers to " << ref << " before it exists";
      }
      if (const auto* sprite = std::get_if<swf::DefineSprite>(&tag.body)) {
        // A sprite's inner placements must name characters already defined, and the sprite itself
        // counts as defined.
        for (const swf::Tag& inner : sprite->tags) {
          if (const auto* p = std::get_if<swf::PlaceObject>(&inner.body); p && p->characterId) {
            EXPECT_TRUE(defined.contains(*p->characterId))
                << "sprite " << id << " places " << *p->characterId << " before it exists";
          }
        }
      }
    } else if (const auto* p = std::get_if<swf::PlaceObject>(&tag.body); p && p->characterId) {
      EXPECT_TRUE(defined.contains(*p->characterId))
          << "placed before defined: " << *p->characterId;
    } else if (const auto* s = std::get_if<swf::StartSound>(&tag.body)) {
      EXPECT_TRUE(defined.contains(s->soundId)) << "started before defined: " << s->soundId;
    }
  }
}

// ---- Sounds -----------------------------------------------------------------

struct SoundCase {
  std::uint16_t id;
  const char* name;
  int frame;
  std::uint32_t samples;
};

class Sounds : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sounds, Mp3EventSoundNamedAndStartedOnItsFrame) {
  const SoundCase& c = GetParam();
  const BuiltMovie& m = builtMovie();
  const swf::DefineSound* sound = nullptr;
  // Every match is kept in turn, so the last definition with this id wins.
  for (const auto* s : allOf<swf::DefineSound>(m.movie.tags)) {
    if (s->id == c.id) {
      sound = s;
    }
  }
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->format, 2) << "MP3";
  EXPECT_EQ(sound->rate, 3) << "44 kHz";
  EXPECT_TRUE(sound->is16Bit);
  EXPECT_TRUE(sound->stereo);
  EXPECT_EQ(sound->sampleCount, c.samples);
  ASSERT_GE(sound->data.size(), 4u);
  // Bytes 0 and 1 are read as one little-endian value. Byte 2 begins the first MPEG frame, whose
  // sync pattern starts with a byte of all ones.
  EXPECT_EQ(sound->data[0] | (sound->data[1] << 8), 0) << "SeekSamples";
  EXPECT_EQ(sound->data[2], 0xff) << "an MPEG frame follows";

  bool named = false;
  for (const auto* e : allOf<swf::ExportAssets>(m.movie.tags)) {
    for (const auto& entry : e->entries) {
      // Any ExportAssets tag may carry the pairing; once true, the flag never turns false again.
      named |= entry.id == c.id && entry.name == c.name;
    }
  }
  EXPECT_TRUE(named) << c.name;

  const auto frames = framesOf(m.movie.tags);
  std::vector<int> starts;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    for (const swf::Tag* tag : frames[f]) {
      if (const auto* s = std::get_if<swf::StartSound>(&tag->body); s && s->soundId == c.id) {
        starts.push_back(static_cast<int>(f + 1));
        EXPECT_EQ(s->info, swf::SoundInfo{}) << "no loop, envelope or in/out point";
      }
    }
  }
  // Exactly one start, on the expected 1-based frame; a second start or none at all fails.
  EXPECT_EQ(starts, std::vector<int>{c.frame});
}

INSTANTIATE_TEST_SUITE_P(Intro, Sounds,
                         ::testing::Values(SoundCase{39, "intro_sound_1", 6, 144000},
                                           SoundCase{42, "intro_sound_2", 77, 258048}));

// A picture without alpha is a DefineBitsJPEG2; one with alpha a
// DefineBitsJPEG3 whose plane inflates to exactly a byte a pixel, as other
// readers of the format insist.
struct PictureCase {
  std::uint16_t id;
  int width, height;
  bool alpha;
};

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, StoredWithAnAlphaPlaneOnlyWhenTheyHaveOne) {
  const PictureCase& c = GetParam();
  const swf::DefineBitsJpeg* picture = nullptr;
  for (const auto* p : allOf<swf::DefineBitsJpeg>(builtMovie().movie.tags)) {
    if (p->id == c.id) {
      picture = p;
    }
  }
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(builder::jpegSize(picture->jpegData), (std::pair{c.width, c.height}));
  if (!c.alpha) {
    EXPECT_EQ(picture->version, 2) << "DefineBitsJPEG2";
    EXPECT_TRUE(picture->alphaData.empty());
    return;
  }
  EXPECT_EQ(picture->version, 3) << "DefineBitsJPEG3";
  const auto pixels = static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height);
  // For 64 by 64 the buffer is 4097 bytes. A plane of exactly 4096 bytes returns Z_OK with size
  // 4096. One of 4097 returns Z_OK but fails the size check. A longer one makes uncompress report
  // Z_BUF_ERROR.
  std::vector<std::uint8_t> plane(pixels + 1);  // room for one byte too many
  // On entry this holds the buffer's capacity; uncompress overwrites it with the number of bytes
  // it produced.
  uLongf size = plane.size();
  EXPECT_EQ(uncompress(plane.data(), &size, picture->alphaData.data(), picture->alphaData.size()),
            Z_OK);
  EXPECT_EQ(size, pixels);
}

INSTANTIATE_TEST_SUITE_P(Movie, Pictures,
                         ::testing::Values(PictureCase{1, 64, 64, true},
                                           PictureCase{4, 1206, 1718, false},
                                           PictureCase{56, 916, 1371, false},
                                           PictureCase{109, 418, 305, true}));

}  // namespace
}  // namespace movie_test

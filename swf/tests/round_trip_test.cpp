// Every record type written, read back and written again: the value must
// survive and the second file must equal the first byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swf/reader.h"
#include "swf/tag_codes.h"
#include "swf/testing/sample_movies.h"
#include "swf/tests/test_support.h"
#include "swf/writer.h"

namespace swf {
namespace {

using samples::NamedTag;
using testing::hex;
using testing::movieWith;

class EveryTag : public ::testing::TestWithParam<NamedTag> {};

// Each case wraps one sample tag in a movie. The test expects exactly one tag back, so the End tag
// that closes the list is not counted among the tags the reader returns.
TEST_P(EveryTag, SurvivesWriteReadWrite) {
  const Movie movie = movieWith({GetParam().tag});
  const Bytes first = writeMovie(movie);
  const Movie read = readMovie(first);
  ASSERT_EQ(read.tags.size(), 1U) << hex(first);
  // The two checks are separate: the value read must equal the one written, and writing that read
  // value must then give the first file again, byte for byte.
  EXPECT_TRUE(read == movie) << "read back differently from " << hex(first);
  const Bytes second = writeMovie(read);
  EXPECT_EQ(second, first) << "first  " << hex(first) << "\nsecond " << hex(second);
}

// Tags a sprite may hold keep the same bytes there.
TEST_P(EveryTag, SurvivesInsideASpriteWhereAllowed) {
  const TagBody& body = GetParam().tag.body;
  // Only these six kinds of tag are expected to be accepted inside a sprite. For any other kind,
  // writeMovie must throw WriteError, and the test stops there without reading anything back.
  const bool control =
      std::holds_alternative<ShowFrame>(body) || std::holds_alternative<PlaceObject>(body) ||
      std::holds_alternative<RemoveObject>(body) || std::holds_alternative<FrameLabel>(body) ||
      std::holds_alternative<StartSound>(body) || std::holds_alternative<UnknownTag>(body);
  DefineSprite sprite;
  sprite.id = 5;
  sprite.frameCount = 1;
  // The trailing ShowFrame closes the sprite's single frame, which matches its frameCount of 1.
  sprite.tags = {GetParam().tag, Tag{ShowFrame{}}};
  const Movie movie = movieWith({Tag{sprite}});
  if (!control) {
    EXPECT_THROW(writeMovie(movie), WriteError);
    return;
  }
  const Bytes bytes = writeMovie(movie);
  const Movie read = readMovie(bytes);
  EXPECT_TRUE(read == movie) << hex(bytes);
  EXPECT_EQ(writeMovie(read), bytes);
}

// The header length form follows the body: short under 63 bytes, long from
// 63 on, whatever the tag.
TEST_P(EveryTag, UsesTheLongHeaderExactlyFrom63Bytes) {
  const Bytes bytes = writeMovie(movieWith({GetParam().tag}));
  const auto extents = listTags(bytes);
  ASSERT_EQ(extents.size(), 2U);
  const TagExtent& e = extents[0];
  // The two header bytes are little-endian: the top 10 bits hold the code and the low 6 bits the
  // length. For example, code 26 with a 5-byte body gives 26 << 6 | 5 = 0x0685, stored as 85 06.
  const auto codeAndLength = static_cast<unsigned>(bytes[e.offset] | (bytes[e.offset + 1] << 8));
  EXPECT_EQ(codeAndLength >> 6, tagCodeOf(GetParam().tag.body));
  // A short length can reach only 62, because 0x3F in the low 6 bits marks a long header with a
  // 32-bit length after it. A 62-byte body shows 0x3E, and a 63-byte body shows 0x3F.
  if (e.bodyLength >= 63) {
    EXPECT_EQ(codeAndLength & 0x3F, 0x3FU) << e.bodyLength << " bytes";
  } else {
    EXPECT_EQ(codeAndLength & 0x3F, e.bodyLength);
  }
  EXPECT_EQ(extents[1].code, 0) << "End closes the list";
}

INSTANTIATE_TEST_SUITE_P(Table, EveryTag, ::testing::ValuesIn(samples::everyKindOfTag()),
                         [](const auto& tpi) { return tpi.param.name; });

struct MovieCase {
  std::string name;
  Movie movie;
};

void PrintTo(const MovieCase& c, std::ostream* os) { *os << c.name; }

class WholeMovie : public ::testing::TestWithParam<MovieCase> {};

TEST_P(WholeMovie, SurvivesWriteReadWrite) {
  const Movie& movie = GetParam().movie;
  const Bytes first = writeMovie(movie);
  const Movie read = readMovie(first);
  EXPECT_TRUE(read == movie);
  EXPECT_EQ(read.header, movie.header);
  EXPECT_EQ(read.tags.size(), movie.tags.size());
  EXPECT_EQ(writeMovie(read), first);
}

TEST_P(WholeMovie, HeaderStoresSignatureVersionAndRealLength) {
  const Bytes bytes = writeMovie(GetParam().movie);
  ASSERT_GE(bytes.size(), 8U);
  // The file must start with the uncompressed signature "FWS" and a version byte. A 32-bit
  // little-endian length at offsets 4 to 7 follows, and it must equal the whole file's size.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), "FWS");
  EXPECT_EQ(bytes[3], GetParam().movie.header.version);
  const std::size_t length =
      bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (static_cast<std::size_t>(bytes[7]) << 24);
  EXPECT_EQ(length, bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Movies, WholeMovie,
                         ::testing::Values(MovieCase{"Small", samples::smallMovie()},
                                           MovieCase{"Synthetic", samples::syntheticMovie()},
                                           MovieCase{"Empty", testing::movieWith({})}),
                         [](const auto& tpi) { return tpi.param.name; });

TEST(Header, FrameSizeRateAndCountAsStored) {
  const Bytes bytes = writeMovie(samples::smallMovie());
  // 320 x 480 px stage, then 24.0 frames a second (8.8, low byte first).
  const Bytes expected = {0x78, 0x00, 0x03, 0x20, 0x00, 0x00, 0x12, 0xC0, 0x00, 0x00, 0x18};
  // Bytes 8 to 18 are the 9-byte frame-size Rect, the same bytes as the Rect320x480 record case,
  // then the rate in 8.8 form: 0x00 for the fraction and 0x18 for 24.
  EXPECT_EQ(hex(Bytes(bytes.begin() + 8, bytes.begin() + 19)), hex(expected));
  const Movie movie = readMovie(bytes);
  EXPECT_EQ(movie.header.frameRate.value(), 24.0);
  EXPECT_EQ(movie.header.frameCount, 2);
  EXPECT_EQ(movie.header.frameSize, (Rect{0, 6400, 0, 9600}));
}

// DefineBitsJPEG2 holds the image data alone; DefineBitsJPEG3 puts its
// length before it and the alpha plane after it.
TEST(BitmapTags, BodyLayoutOfEachVersion) {
  const struct {
    int version;
    std::uint16_t code;
    const char* body;
  } cases[] = {{2, 21, "07 00 ff d8 ff d9"}, {3, 35, "07 00 04 00 00 00 ff d8 ff d9 78 9c"}};
  for (const auto& c : cases) {
    DefineBitsJpeg bitmap;
    bitmap.version = static_cast<std::uint8_t>(c.version);
    bitmap.id = 7;
    bitmap.jpegData = {0xFF, 0xD8, 0xFF, 0xD9};
    if (c.version == 3) {
      bitmap.alphaData = {0x78, 0x9C};
    }
    const Bytes bytes = writeMovie(movieWith({Tag{bitmap}}));
    const std::vector<TagExtent> extents = listTags(bytes);
    ASSERT_FALSE(extents.empty());
    EXPECT_EQ(extents[0].code, c.code) << "version " << c.version;
    // A short body: the tag header is two bytes.
    const auto bodyStart = bytes.begin() + static_cast<std::ptrdiff_t>(extents[0].offset + 2);
    const Bytes body(bodyStart, bodyStart + static_cast<std::ptrdiff_t>(extents[0].bodyLength));
    EXPECT_EQ(hex(body), c.body) << "version " << c.version;
    EXPECT_TRUE(readMovie(bytes).tags.at(0).body == TagBody{bitmap}) << "version " << c.version;
  }
}

// A tag the reader does not know is kept as it stands and written back.
TEST(UnknownTags, AreKeptAndWrittenBackUnchanged) {
  const Bytes body = {0xDE, 0xAD, 0xBE, 0xEF, 0x00};
  // Code 777 fits the 10-bit code field. The ShowFrame after it checks that reading carries on
  // past the unknown body.
  const Movie movie = movieWith({Tag{UnknownTag{777, body}}, Tag{ShowFrame{}}});
  const Bytes bytes = writeMovie(movie);
  const Movie read = readMovie(bytes);
  ASSERT_EQ(read.tags.size(), 2U);
  const auto* unknown = std::get_if<UnknownTag>(&read.tags[0].body);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->code, 777);
  EXPECT_EQ(hex(unknown->body), hex(body));
  EXPECT_EQ(writeMovie(read), bytes);
}

}  // namespace
}  // namespace swf

namespace swf {
namespace {

TEST(ReadMovieTags, HandsOverOneByOneWhatReadMovieKeeps) {
  const Bytes file = writeMovie(samples::smallMovie());
  std::vector<Tag> handed;
  // The callback takes each tag as an rvalue and moves it into the vector, so the order of the
  // handed tags can be compared with readMovie's tag list.
  const Header header = readMovieTags(file, [&](Tag&& tag) { handed.push_back(std::move(tag)); });
  const Movie whole = readMovie(file);
  EXPECT_EQ(header, whole.header);
  EXPECT_EQ(handed, whole.tags);
}

TEST(ReadMovieTags, RefusesWhatReadMovieRefuses) {
  Bytes file = writeMovie(samples::smallMovie());
  // Cutting the last 3 bytes leaves the tag list unfinished. The header's length is rewritten to
  // match the shorter file, so the refusal has to come from the cut-off tags and not from a length
  // that disagrees with the size.
  file.resize(file.size() - 3);
  file[4] = static_cast<std::uint8_t>(file.size());  // the header's length, low bytes
  file[5] = static_cast<std::uint8_t>(file.size() >> 8);
  EXPECT_THROW(readMovie(file), ParseError);
  EXPECT_THROW(readMovieTags(file, [](Tag&&) {}), ParseError);
}

}  // namespace
}  // namespace swf

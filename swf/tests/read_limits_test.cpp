// The reader's limits: a file past the size cap, a movie whose records
// would take more than the budget and a shape of too many records are
// refused before their memory is taken; each limit holds at its value and
// refuses one past it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "swf/bit_writer.h"
#include "swf/limits.h"
#include "swf/reader.h"
#include "swf/record_budget.h"
#include "swf/tag_list.h"
#include "swf/testing/sample_movies.h"
#include "swf/tests/test_support.h"
#include "swf/writer.h"

namespace swf {
namespace {

using testing::movieWith;

constexpr std::uint16_t kUnknownCode = 1000;

// The header of a stage-sized movie, `tags` (whole, as bytes), then End.
Bytes fileWithTags(const Bytes& tags) {
  Bytes file = writeMovie(movieWith({}));
  file.insert(file.end() - 2, tags.begin(), tags.end());
  const auto length = static_cast<std::uint32_t>(file.size());
  for (std::size_t i = 0; i < 4; ++i) {
    file[4 + i] = static_cast<std::uint8_t>(length >> (8 * i));
  }
  return file;
}

// A movie of `count` tags of an unknown code and no body.
Bytes unknownTags(std::size_t count) {
  Bytes tags;
  tags.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    tags.push_back(0);
    tags.push_back(static_cast<std::uint8_t>(kUnknownCode >> 2));
  }
  return fileWithTags(tags);
}

// The header's file length and the first tag's body length (a long header
// right after the movie's header), made to agree with the file's size.
void setLengths(Bytes& file) {
  const std::size_t header = writeMovie(movieWith({})).size() - 2;
  const std::size_t body = file.size() - header - 6 - 2;
  for (std::size_t i = 0; i < 4; ++i) {
    file[4 + i] = static_cast<std::uint8_t>(file.size() >> (8 * i));
    file[header + 2 + i] = static_cast<std::uint8_t>(body >> (8 * i));
  }
}

// A movie of one unknown tag whose body makes the file `size` bytes long,
// with room for one byte more.
Bytes fileOfSize(std::size_t size) {
  Bytes file = writeMovie(movieWith({}));
  file.resize(file.size() - 2);  // End comes last
  file.reserve(size + 1);
  file.insert(file.end(), {0x3F, static_cast<std::uint8_t>(kUnknownCode >> 2), 0, 0, 0, 0});
  file.resize(size);  // the body, then End: zeros all
  setLengths(file);
  return file;
}

// A movie of one DefineShape of `edges` straight edges of 10 bits each.
Bytes shapeOfEdges(std::size_t edges) {
  BitWriter out;
  const std::size_t at = beginTag(out);
  out.u16(1);
  out.u8(0);  // empty bounds
  out.u8(0);  // no fills
  out.u8(0);  // no lines
  out.u8(0);  // index widths
  for (std::size_t i = 0; i < edges; ++i) {
    out.ub(0b11000000, 8);  // straight, 2 bits a delta, along x
    out.sb(i % 2 == 0 ? 1 : -1, 2);
  }
  out.ub(0, 6);
  endTag(out, at, 2);
  return fileWithTags(out.take());
}

std::string refusal(const std::function<void()>& read) {
  try {
    read();
  } catch (const ParseError& e) {
    return e.what();
  }
  return "(read without error)";
}

TEST(FileCap, AFileAtTheCapIsReadAndOneByteMoreIsRefused) {
  Bytes file = fileOfSize(limits::kFileBytes);
  ASSERT_EQ(file.size(), limits::kFileBytes);
  EXPECT_EQ(readMovie(file).tags.size(), 1U);

  file.insert(file.end() - 2, 0);
  setLengths(file);
  const Bytes& past = file;
  for (const auto& [name, read] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"readMovie", [&] { readMovie(past); }},
           {"readMovieTags", [&] { readMovieTags(past, [](Tag&&) {}); }},
           {"listTags", [&] { listTags(past); }}}) {
    EXPECT_NE(refusal(read).find("more than the 64 MB a movie may have"), std::string::npos)
        << name << ": " << refusal(read);
  }
}

TEST(RecordBudget, TakesUpToItsTotalAndNothingPast) {
  RecordBudget budget;
  EXPECT_EQ(budget.total(), limits::kDecodedBytes);
  EXPECT_TRUE(budget.take(limits::kDecodedBytes / 8, 8));
  EXPECT_FALSE(budget.take(1, 1));
  EXPECT_EQ(budget.spent(), limits::kDecodedBytes);

  RecordBudget fresh;
  EXPECT_FALSE(fresh.take(limits::kDecodedBytes + 1, 1));
  EXPECT_FALSE(fresh.take(SIZE_MAX / 2, 4));  // a product past any size_t
  EXPECT_EQ(fresh.spent(), 0U);
}

// Tags are the cheapest records to make: two bytes each.
TEST(RecordBudget, TagsUpToTheBudgetAreReadAndOneMoreIsRefusedBeforeTheirRoom) {
  const std::size_t fit = limits::kDecodedBytes / sizeof(Tag);
  EXPECT_EQ(readMovie(unknownTags(fit)).tags.size(), fit);

  const Bytes past = unknownTags(fit + 1);
  const std::string said = refusal([&] { readMovie(past); });
  EXPECT_NE(said.find("tags (" + std::to_string(fit + 1) +
                      "): the records read from the movie would pass 64 MB"),
            std::string::npos)
      << said;
  // The dump tool's way through the same file, each tag let go once read.
  EXPECT_NE(refusal([&] { readMovieTags(past, [](Tag&&) {}); }).find("64 MB"), std::string::npos);
}

// Every kind of record is charged: each sample reads within exactly the
// room it takes and is refused with one byte less.
TEST(RecordBudget, EveryKindOfTagFitsItsOwnRoomAndNotOneByteLess) {
  for (const auto& sample : samples::everyKindOfTag()) {
    const Bytes file = writeMovie(movieWith({sample.tag}));
    RecordBudget measure;
    readMovie(file, measure);
    RecordBudget exact(measure.spent());
    EXPECT_NO_THROW(readMovie(file, exact)) << sample.name;
    RecordBudget short1(measure.spent() - 1);
    EXPECT_NE(refusal([&] { readMovie(file, short1); }).find("the most a movie may decode"),
              std::string::npos)
        << sample.name;
  }
}

// Records that take no bits, or few, in the file: refused when their room
// passes the budget, naming them.
TEST(RecordBudget, RecordsOfFewBitsAreRefusedByTheirRoom) {
  // DefineText: id, empty bounds and matrix, glyph entries of no bits.
  Bytes text{0xFF, 0x02, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0};
  for (int i = 0; i < 600; ++i) {
    text.push_back(0x80);  // a text record of 255 entries
    text.push_back(255);
  }
  text.push_back(0);
  const auto length = static_cast<std::uint32_t>(text.size() - 6);
  for (std::size_t i = 0; i < 4; ++i) {
    text[2 + i] = static_cast<std::uint8_t>(length >> (8 * i));
  }

  SceneAndFrameLabels scenes;
  for (int i = 0; i < 30'000; ++i) {
    scenes.scenes.push_back({0, ""});
  }

  DefineShape shape;
  shape.version = 3;
  shape.id = 1;
  for (int i = 0; i < 30'000; ++i) {
    shape.shape.records.emplace_back(StraightEdge{i % 2 == 0 ? 1 : -1, 0});
  }

  const std::vector<std::tuple<const char*, Bytes, const char*>> cases = {
      {"glyph entries of no bits", fileWithTags(text), "glyph entries (255)"},
      {"scenes of empty names", writeMovie(movieWith({{scenes}})), "scenes (30000)"},
      {"edges of 10 bits", writeMovie(movieWith({{shape}})), "shape records"},
      {"tags of no body", unknownTags(6000), "tags (6000)"},
  };
  for (const auto& [name, file, fragment] : cases) {
    RecordBudget roomy(std::size_t{2} << 20);
    EXPECT_NO_THROW(readMovie(file, roomy)) << name;
    RecordBudget budget(std::size_t{1} << 20);
    const std::string said = refusal([&, &file = file] { readMovie(file, budget); });
    EXPECT_NE(
        said.find(std::string(fragment) + ": the records read from the movie would pass 1 MB"),
        std::string::npos)
        << name << ": " << said;
  }
}

TEST(ShapeRecords, AShapeAtTheLimitIsReadAndOneRecordMoreIsRefused) {
  const Movie read = readMovie(shapeOfEdges(limits::kShapeRecords));
  EXPECT_EQ(std::get<DefineShape>(read.tags.at(0).body).shape.records.size(),
            limits::kShapeRecords);
  const std::string said = refusal([] { readMovie(shapeOfEdges(limits::kShapeRecords + 1)); });
  EXPECT_NE(said.find("more than the 1000000 records a shape or glyph may have"), std::string::npos)
      << said;
}

}  // namespace
}  // namespace swf

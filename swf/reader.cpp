/*
 * Turns an uncompressed SWF file into a Movie, or walks its tags without keeping them. readHeader
 * checks the file size, signature and declared length before decoding the frame rectangle, rate
 * and count. The tags are then walked one header at a time, and each body gets its own reader
 * slice. The function bodyReader picks for the code decodes that body, or it is kept as raw bytes.
 * Each entry point makes one RecordBudget that all its readers share, and readTags charges for a
 * whole list before reserving it. Sprites recurse into readTags with the sprite rules switched on.
 */
#include "swf/reader.h"

#include <functional>
#include <string>

#include "swf/basic_records.h"
#include "swf/bit_reader.h"
#include "swf/limits.h"
#include "swf/tag_bodies.h"
#include "swf/tag_codes.h"
#include "swf/tag_list.h"

namespace swf {

namespace {

// Declared ahead because sprite bodies recurse back into it.
std::vector<Tag> readTags(BitReader& in, bool insideSprite);

DefineSprite readDefineSprite(BitReader& in) {
  // A sprite body is its id, its frame count and then a complete tag list of its own, read with
  // insideSprite set.
  DefineSprite sprite;
  sprite.id = in.u16();
  sprite.frameCount = in.u16();
  sprite.tags = readTags(in, true);
  return sprite;
}

using BodyReader = TagBody (*)(BitReader&);

// How to decode a tag's body, or nullptr for tags kept undecoded.
BodyReader bodyReader(TagCode code) {
  // Each lambda captures nothing, so it converts to the BodyReader function pointer; the number
  // passed on selects the version of a shared decoder.
  switch (code) {
    case TagCode::ShowFrame:
      return [](BitReader&) -> TagBody { return ShowFrame{}; };
    case TagCode::PlaceObject2:
      return [](BitReader& in) -> TagBody { return readPlaceObject(in, 2); };
    case TagCode::PlaceObject3:
      return [](BitReader& in) -> TagBody { return readPlaceObject(in, 3); };
    case TagCode::RemoveObject2:
      return [](BitReader& in) -> TagBody { return readRemoveObject(in); };
    case TagCode::FrameLabel:
      return [](BitReader& in) -> TagBody { return readFrameLabel(in); };
    case TagCode::DefineShape:
      return [](BitReader& in) -> TagBody { return readDefineShape(in, 1); };
    case TagCode::DefineShape2:
      return [](BitReader& in) -> TagBody { return readDefineShape(in, 2); };
    case TagCode::DefineShape3:
      return [](BitReader& in) -> TagBody { return readDefineShape(in, 3); };
    case TagCode::DefineShape4:
      return [](BitReader& in) -> TagBody { return readDefineShape(in, 4); };
    case TagCode::DefineBitsJpeg2:
      return [](BitReader& in) -> TagBody { return readDefineBitsJpeg(in, 2); };
    case TagCode::DefineBitsJpeg3:
      return [](BitReader& in) -> TagBody { return readDefineBitsJpeg(in, 3); };
    case TagCode::DefineSprite:
      return [](BitReader& in) -> TagBody { return readDefineSprite(in); };
    case TagCode::DefineButton2:
      return [](BitReader& in) -> TagBody { return readDefineButton2(in); };
    case TagCode::DefineEditText:
      return [](BitReader& in) -> TagBody { return readDefineEditText(in); };
    case TagCode::DefineText:
      return [](BitReader& in) -> TagBody { return readDefineText(in, 1); };
    case TagCode::DefineText2:
      return [](BitReader& in) -> TagBody { return readDefineText(in, 2); };
    case TagCode::DefineFont3:
      return [](BitReader& in) -> TagBody { return readDefineFont3(in); };
    case TagCode::DefineFontName:
      return [](BitReader& in) -> TagBody { return readDefineFontName(in); };
    case TagCode::DefineFontAlignZones:
      return [](BitReader& in) -> TagBody { return readDefineFontAlignZones(in); };
    case TagCode::CsmTextSettings:
      return [](BitReader& in) -> TagBody { return readCsmTextSettings(in); };
    case TagCode::DefineSound:
      return [](BitReader& in) -> TagBody { return readDefineSound(in); };
    case TagCode::StartSound:
      return [](BitReader& in) -> TagBody { return readStartSound(in); };
    case TagCode::FileAttributes:
      return [](BitReader& in) -> TagBody { return readFileAttributes(in); };
    case TagCode::Metadata:
      return [](BitReader& in) -> TagBody { return readMetadata(in); };
    case TagCode::SetBackgroundColor:
      return [](BitReader& in) -> TagBody { return readSetBackgroundColor(in); };
    case TagCode::DefineSceneAndFrameLabelData:
      return [](BitReader& in) -> TagBody { return readSceneAndFrameLabels(in); };
    case TagCode::DoAbc:
      return [](BitReader& in) -> TagBody { return readDoAbc(in); };
    case TagCode::ExportAssets:
      return [](BitReader& in) -> TagBody { return readExportAssets(in); };
    case TagCode::SymbolClass:
      return [](BitReader& in) -> TagBody { return readSymbolClass(in); };
    default:
      // Any other code gets nullptr, and readTagsInto keeps its body as raw bytes.
      return nullptr;
  }
}

// Hands each tag to `each` as it is read, End excepted; charges each to
// the budget unless the caller has charged for them all.
void readTagsInto(BitReader& in, bool insideSprite, bool charged,
                  const std::function<void(Tag&&)>& each) {
  walkTags(in, [&](const TagHeader& header, BitReader& body) {
    const auto code = static_cast<TagCode>(header.code);
    // End is never handed on, and its body must be empty.
    if (code == TagCode::End) {
      body.expectEnd("End");
      return;
    }
    // readTags has already charged for the whole list; readMovieTags passes false, so each tag is
    // charged as it comes.
    if (!charged) {
      body.charge<Tag>(1, "tags");
    }
    const BodyReader reader = bodyReader(code);
    // Undecoded tags return here, before the sprite check, so only decoded tags are held to what a
    // sprite may contain.
    if (reader == nullptr) {
      each(Tag{UnknownTag{header.code, body.rest()}});
      return;
    }
    if (insideSprite && !spriteMayHold(header.code)) {
      body.fail("not allowed inside a sprite");
    }
    Tag tag{reader(body)};
    // Checked after decoding, so a body with bytes the decoder did not use is refused under its
    // tag's name.
    body.expectEnd(tagName(header.code));
    each(std::move(tag));
  });
}

// The list is sized once, before any tag is read: a list of many small
// tags is refused before it takes its room, and takes no more than it holds.
std::vector<Tag> readTags(BitReader& in, bool insideSprite) {
  const std::size_t count = countTags(in);
  // One charge for the whole counted list, which RecordBudget checks by division, so a huge count
  // cannot overflow.
  in.charge<Tag>(count, "tags");
  std::vector<Tag> tags;
  tags.reserve(count);
  readTagsInto(in, insideSprite, true, [&tags](Tag&& tag) { tags.push_back(std::move(tag)); });
  return tags;
}

Header readHeader(BitReader& in, std::size_t fileSize) {
  // Checked on the whole buffer before any byte is read.
  if (fileSize > limits::kFileBytes) {
    in.fail("file of " + std::to_string(fileSize) + " bytes, more than the " +
            std::to_string(limits::kFileBytes >> 20) + " MB a movie may have");
  }
  const std::string signature = in.chars(3);
  // Compressed signatures get their own message, refused for being compressed rather than for not
  // being SWF.
  if (signature == "CWS" || signature == "ZWS") {
    in.fail("compressed movie (" + signature + "): only uncompressed FWS files are read");
  }
  if (signature != "FWS") {
    in.fail("not an SWF file (signature is not FWS)");
  }
  Header h;
  h.version = in.u8();
  const std::uint32_t length = in.u32();
  // The declared length must equal the buffer size exactly; a larger one is reported as
  // truncation, a smaller one as a plain mismatch.
  if (length != fileSize) {
    in.fail(std::string(length > fileSize ? "truncated: " : "") + "file length says " +
            std::to_string(length) + " bytes but the file has " + std::to_string(fileSize));
  }
  h.frameSize = readRect(in);
  // The frame rate keeps its raw signed 16-bit value inside Fixed8.
  h.frameRate = Fixed8{in.s16()};
  h.frameCount = in.u16();
  return h;
}

std::vector<TagExtent> listTagsIn(BitReader& in) {
  // End is listed too.
  const std::size_t count = countTags(in) + 1;
  in.charge<TagExtent>(count, "tags");
  std::vector<TagExtent> extents;
  extents.reserve(count);
  walkTags(in, [&](const TagHeader& header, BitReader& body) {
    TagExtent e{header.code, header.offset, header.length, {}};
    // Only DefineSprite bodies are opened: the id and frame count are skipped and the nested tags
    // listed the same way, counted and charged within the sprite's slice.
    if (static_cast<TagCode>(header.code) == TagCode::DefineSprite) {
      body.u16();
      body.u16();
      e.children = listTagsIn(body);
    }
    extents.push_back(std::move(e));
  });
  return extents;
}

}  // namespace

Movie readMovie(std::span<const std::uint8_t> file) {
  RecordBudget budget;
  return readMovie(file, budget);
}

Movie readMovie(std::span<const std::uint8_t> file, RecordBudget& budget) {
  // The reader covers the whole file, so its offsets start at 0 and faults here carry kNoTag.
  BitReader in(file, 0, kNoTag, &budget);
  Movie movie;
  movie.header = readHeader(in, file.size());
  movie.tags = readTags(in, false);
  return movie;
}

Header readMovieTags(std::span<const std::uint8_t> file, const std::function<void(Tag&&)>& each) {
  RecordBudget budget;
  BitReader in(file, 0, kNoTag, &budget);
  const Header header = readHeader(in, file.size());
  // charged is false: no list is kept, so each tag is charged alone as it is handed on, and the
  // budget still bounds the sum.
  readTagsInto(in, false, false, each);
  return header;
}

std::vector<TagExtent> listTags(std::span<const std::uint8_t> file) {
  RecordBudget budget;
  BitReader in(file, 0, kNoTag, &budget);
  // Read only to validate the file and move past the header; the result is dropped.
  readHeader(in, file.size());
  return listTagsIn(in);
}

}  // namespace swf

#include "swf/reader.h"

#include <functional>
#include <string>

#include "swf/basic_records.h"
#include "swf/bit_reader.h"
#include "swf/tag_bodies.h"
#include "swf/tag_codes.h"
#include "swf/tag_list.h"

namespace swf {

namespace {

std::vector<Tag> readTags(BitReader& in, bool insideSprite);

DefineSprite readDefineSprite(BitReader& in) {
  DefineSprite sprite;
  sprite.id = in.u16();
  sprite.frameCount = in.u16();
  sprite.tags = readTags(in, true);
  return sprite;
}

using BodyReader = TagBody (*)(BitReader&);

// How to decode a tag's body, or nullptr for tags kept undecoded.
BodyReader bodyReader(TagCode code) {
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
      return nullptr;
  }
}

// Hands each tag to `each` as it is read, End excepted.
void readTagsInto(BitReader& in, bool insideSprite, const std::function<void(Tag&&)>& each) {
  walkTags(in, [&](const TagHeader& header, BitReader& body) {
    const auto code = static_cast<TagCode>(header.code);
    if (code == TagCode::End) {
      body.expectEnd("End");
      return;
    }
    const BodyReader reader = bodyReader(code);
    if (reader == nullptr) {
      each(Tag{UnknownTag{header.code, body.rest()}});
      return;
    }
    if (insideSprite && !spriteMayHold(header.code)) {
      body.fail("not allowed inside a sprite");
    }
    Tag tag{reader(body)};
    body.expectEnd(tagName(header.code));
    each(std::move(tag));
  });
}

std::vector<Tag> readTags(BitReader& in, bool insideSprite) {
  std::vector<Tag> tags;
  readTagsInto(in, insideSprite, [&tags](Tag&& tag) { tags.push_back(std::move(tag)); });
  return tags;
}

Header readHeader(BitReader& in, std::size_t fileSize) {
  const std::string signature = in.chars(3);
  if (signature == "CWS" || signature == "ZWS") {
    in.fail("compressed movie (" + signature + "): only uncompressed FWS files are read");
  }
  if (signature != "FWS") {
    in.fail("not an SWF file (signature is not FWS)");
  }
  Header h;
  h.version = in.u8();
  const std::uint32_t length = in.u32();
  if (length != fileSize) {
    in.fail(std::string(length > fileSize ? "truncated: " : "") + "file length says " +
            std::to_string(length) + " bytes but the file has " + std::to_string(fileSize));
  }
  h.frameSize = readRect(in);
  h.frameRate = Fixed8{in.s16()};
  h.frameCount = in.u16();
  return h;
}

std::vector<TagExtent> listTagsIn(BitReader& in) {
  std::vector<TagExtent> extents;
  walkTags(in, [&](const TagHeader& header, BitReader& body) {
    TagExtent e{header.code, header.offset, header.length, {}};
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
  BitReader in(file, 0, kNoTag);
  Movie movie;
  movie.header = readHeader(in, file.size());
  movie.tags = readTags(in, false);
  return movie;
}

Header readMovieTags(std::span<const std::uint8_t> file, const std::function<void(Tag&&)>& each) {
  BitReader in(file, 0, kNoTag);
  const Header header = readHeader(in, file.size());
  readTagsInto(in, false, each);
  return header;
}

std::vector<TagExtent> listTags(std::span<const std::uint8_t> file) {
  BitReader in(file, 0, kNoTag);
  readHeader(in, file.size());
  return listTagsIn(in);
}

}  // namespace swf

/*
 * Turns a Movie into an uncompressed SWF byte buffer. writeMovie writes the signature, the
 * version, a zero placeholder for the length and the header fields, then hands the top-level tags
 * to writeTags. writeTags writes each tag through writeTag and closes the list with an End tag.
 * writeTag reserves a record header with beginTag, lets writeBody pick the body writer for the
 * variant's type, and fills in the header with endTag only after that. A sprite body recurses into
 * writeTags with insideSprite set, and the file length is patched in last, once the whole size is
 * known.
 */
#include "swf/writer.h"

#include <string>

#include "swf/basic_records.h"
#include "swf/bit_writer.h"
#include "swf/overloaded.h"
#include "swf/tag_bodies.h"
#include "swf/tag_codes.h"
#include "swf/tag_list.h"

namespace swf {

namespace {

// Declared ahead because sprites and tag lists write each other recursively.
void writeTags(BitWriter& out, const std::vector<Tag>& tags, bool insideSprite);

void writeDefineSprite(BitWriter& out, const DefineSprite& sprite) {
  out.u16(sprite.id);
  out.u16(sprite.frameCount);
  writeTags(out, sprite.tags, true);
}

void writeBody(BitWriter& out, const TagBody& body) {
  std::visit(Overloaded{
                 [](const ShowFrame&) {},
                 [&](const FrameLabel& t) { writeFrameLabel(out, t); },
                 [&](const PlaceObject& t) { writePlaceObject(out, t); },
                 [&](const RemoveObject& t) { writeRemoveObject(out, t); },
                 [&](const DefineShape& t) { writeDefineShape(out, t); },
                 [&](const DefineBitsJpeg& t) { writeDefineBitsJpeg(out, t); },
                 [&](const DefineSprite& t) { writeDefineSprite(out, t); },
                 [&](const DefineButton2& t) { writeDefineButton2(out, t); },
                 [&](const DefineEditText& t) { writeDefineEditText(out, t); },
                 [&](const DefineText& t) { writeDefineText(out, t); },
                 [&](const DefineFont3& t) { writeDefineFont3(out, t); },
                 [&](const DefineFontName& t) { writeDefineFontName(out, t); },
                 [&](const DefineFontAlignZones& t) { writeDefineFontAlignZones(out, t); },
                 [&](const CsmTextSettings& t) { writeCsmTextSettings(out, t); },
                 [&](const DefineSound& t) { writeDefineSound(out, t); },
                 [&](const StartSound& t) { writeStartSound(out, t); },
                 [&](const FileAttributes& t) { writeFileAttributes(out, t); },
                 [&](const Metadata& t) { writeMetadata(out, t); },
                 [&](const SetBackgroundColor& t) { writeSetBackgroundColor(out, t); },
                 [&](const SceneAndFrameLabels& t) { writeSceneAndFrameLabels(out, t); },
                 [&](const DoAbc& t) { writeDoAbc(out, t); },
                 [&](const ExportAssets& t) { writeExportAssets(out, t); },
                 [&](const SymbolClass& t) { writeSymbolClass(out, t); },
                 [&](const UnknownTag& t) {
                   // End is written only by writeTags; an End inside the list would end it early
                   // when read.
                   if (t.code == static_cast<std::uint16_t>(TagCode::End)) {
                     throw WriteError("End is implicit, not a tag of the list");
                   }
                   out.bytes(t.body);
                 },
             },
             body);
}

// The body goes straight into the file, its header filled in after.
void writeTag(BitWriter& out, const Tag& tag, bool insideSprite) {
  const std::uint16_t code = tagCodeOf(tag.body);
  const std::size_t headerAt = beginTag(out);
  try {
    // Unknown tags are exempt: their code is whatever they carry, so it is not checked against the
    // set a sprite may hold.
    if (insideSprite && !std::holds_alternative<UnknownTag>(tag.body) && !spriteMayHold(code)) {
      throw WriteError("not allowed inside a sprite");
    }
    writeBody(out, tag.body);
  } catch (const WriteError& e) {
    // Each enclosing tag adds its own prefix, so a fault in a sprite's child reads like
    // DefineSprite (tag 39): PlaceObject2 (tag 26): followed by the cause.
    throw WriteError(std::string(tagName(code)) + " (tag " + std::to_string(code) +
                     "): " + e.what());
  }
  endTag(out, headerAt, code);
}

void writeTags(BitWriter& out, const std::vector<Tag>& tags, bool insideSprite) {
  for (const auto& tag : tags) {
    writeTag(out, tag, insideSprite);
  }
  // Every list, top-level or a sprite's, ends with an End tag of empty body.
  endTag(out, beginTag(out), static_cast<std::uint16_t>(TagCode::End));
}

}  // namespace

Bytes writeMovie(const Movie& movie) {
  BitWriter out;
  out.chars("FWS");
  out.u8(movie.header.version);
  // Offset 4: three signature bytes and one version byte.
  const std::size_t lengthField = out.size();
  out.u32(0);
  writeRect(out, movie.header.frameSize);
  out.s16(movie.header.frameRate.raw);
  out.u16(movie.header.frameCount);
  writeTags(out, movie.tags, false);
  if (out.size() > 0xFFFFFFFFU) {
    throw WriteError("movie longer than 4 GiB");
  }
  // The length counts the whole file, header included.
  out.patchU32(lengthField, static_cast<std::uint32_t>(out.size()));
  return out.take();
}

}  // namespace swf

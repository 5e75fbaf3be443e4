/*
 * Converts between raw tag codes, display names and parsed tag bodies, without holding any state
 * of its own. tagName searches a constant table of code and name pairs. tagCodeOf picks the code a
 * parsed body is written under, using the body's stored version where one body type serves several
 * tags. characterIdOf pulls the character id out of defining tags. spriteMayHold lists the codes
 * accepted inside a sprite's own tag list.
 */
#include "swf/tag_codes.h"

#include <array>

#include "swf/overloaded.h"

namespace swf {

namespace {

// One row of the name table: a code and the text tagName returns for it.
struct NamedCode {
  TagCode code;
  const char* name;
};

// Searched front to back by tagName, so if a code were listed twice only its first name would ever
// be returned. The names keep the format's capitalisation (JPEG, CSM, ABC) even where the
// enumerator names do not.
constexpr std::array kNames{
    NamedCode{TagCode::End, "End"},
    NamedCode{TagCode::ShowFrame, "ShowFrame"},
    NamedCode{TagCode::DefineShape, "DefineShape"},
    NamedCode{TagCode::PlaceObject, "PlaceObject"},
    NamedCode{TagCode::RemoveObject, "RemoveObject"},
    NamedCode{TagCode::DefineBits, "DefineBits"},
    NamedCode{TagCode::DefineButton, "DefineButton"},
    NamedCode{TagCode::JpegTables, "JPEGTables"},
    NamedCode{TagCode::SetBackgroundColor, "SetBackgroundColor"},
    NamedCode{TagCode::DefineFont, "DefineFont"},
    NamedCode{TagCode::DefineText, "DefineText"},
    NamedCode{TagCode::DoAction, "DoAction"},
    NamedCode{TagCode::DefineFontInfo, "DefineFontInfo"},
    NamedCode{TagCode::DefineSound, "DefineSound"},
    NamedCode{TagCode::StartSound, "StartSound"},
    NamedCode{TagCode::DefineButtonSound, "DefineButtonSound"},
    NamedCode{TagCode::SoundStreamHead, "SoundStreamHead"},
    NamedCode{TagCode::SoundStreamBlock, "SoundStreamBlock"},
    NamedCode{TagCode::DefineBitsLossless, "DefineBitsLossless"},
    NamedCode{TagCode::DefineBitsJpeg2, "DefineBitsJPEG2"},
    NamedCode{TagCode::DefineShape2, "DefineShape2"},
    NamedCode{TagCode::DefineButtonCxform, "DefineButtonCxform"},
    NamedCode{TagCode::Protect, "Protect"},
    NamedCode{TagCode::PlaceObject2, "PlaceObject2"},
    NamedCode{TagCode::RemoveObject2, "RemoveObject2"},
    NamedCode{TagCode::DefineShape3, "DefineShape3"},
    NamedCode{TagCode::DefineText2, "DefineText2"},
    NamedCode{TagCode::DefineButton2, "DefineButton2"},
    NamedCode{TagCode::DefineBitsJpeg3, "DefineBitsJPEG3"},
    NamedCode{TagCode::DefineBitsLossless2, "DefineBitsLossless2"},
    NamedCode{TagCode::DefineEditText, "DefineEditText"},
    NamedCode{TagCode::DefineSprite, "DefineSprite"},
    NamedCode{TagCode::FrameLabel, "FrameLabel"},
    NamedCode{TagCode::SoundStreamHead2, "SoundStreamHead2"},
    NamedCode{TagCode::DefineMorphShape, "DefineMorphShape"},
    NamedCode{TagCode::DefineFont2, "DefineFont2"},
    NamedCode{TagCode::ExportAssets, "ExportAssets"},
    NamedCode{TagCode::ImportAssets, "ImportAssets"},
    NamedCode{TagCode::EnableDebugger, "EnableDebugger"},
    NamedCode{TagCode::DoInitAction, "DoInitAction"},
    NamedCode{TagCode::DefineVideoStream, "DefineVideoStream"},
    NamedCode{TagCode::VideoFrame, "VideoFrame"},
    NamedCode{TagCode::DefineFontInfo2, "DefineFontInfo2"},
    NamedCode{TagCode::EnableDebugger2, "EnableDebugger2"},
    NamedCode{TagCode::ScriptLimits, "ScriptLimits"},
    NamedCode{TagCode::SetTabIndex, "SetTabIndex"},
    NamedCode{TagCode::FileAttributes, "FileAttributes"},
    NamedCode{TagCode::PlaceObject3, "PlaceObject3"},
    NamedCode{TagCode::ImportAssets2, "ImportAssets2"},
    NamedCode{TagCode::DefineFontAlignZones, "DefineFontAlignZones"},
    NamedCode{TagCode::CsmTextSettings, "CSMTextSettings"},
    NamedCode{TagCode::DefineFont3, "DefineFont3"},
    NamedCode{TagCode::SymbolClass, "SymbolClass"},
    NamedCode{TagCode::Metadata, "Metadata"},
    NamedCode{TagCode::DefineScalingGrid, "DefineScalingGrid"},
    NamedCode{TagCode::DoAbc, "DoABC"},
    NamedCode{TagCode::DefineShape4, "DefineShape4"},
    NamedCode{TagCode::DefineMorphShape2, "DefineMorphShape2"},
    NamedCode{TagCode::DefineSceneAndFrameLabelData, "DefineSceneAndFrameLabelData"},
    NamedCode{TagCode::DefineBinaryData, "DefineBinaryData"},
    NamedCode{TagCode::DefineFontName, "DefineFontName"},
    NamedCode{TagCode::StartSound2, "StartSound2"},
    NamedCode{TagCode::DefineBitsJpeg4, "DefineBitsJPEG4"},
    NamedCode{TagCode::DefineFont4, "DefineFont4"},
    NamedCode{TagCode::EnableTelemetry, "EnableTelemetry"},
};

// Gives the raw 16-bit value that tag headers carry, so comparisons and return values use the same
// type as TagHeader::code.
constexpr std::uint16_t code(TagCode c) { return static_cast<std::uint16_t>(c); }

// Indexed by DefineShape version minus one: version 1 gives DefineShape, version 4 gives
// DefineShape4.
constexpr std::array kShapeCodes{TagCode::DefineShape, TagCode::DefineShape2, TagCode::DefineShape3,
                                 TagCode::DefineShape4};

}  // namespace

// Linear scan over kNames that returns the first matching name, or "Unknown" for any code not
// listed. The returned pointers are to string literals, so callers may keep them.
const char* tagName(std::uint16_t tagCode) {
  for (const auto& entry : kNames) {
    if (code(entry.code) == tagCode) {
      return entry.name;
    }
  }
  return "Unknown";
}

// The Overloaded set has no generic fallback, so every alternative of TagBody needs its own lambda
// here, and adding an alternative without one stops std::visit from compiling. Most bodies map to
// a single code. UnknownTag gives back the code it was read with.
std::uint16_t tagCodeOf(const TagBody& body) {
  return std::visit(
      Overloaded{
          [](const ShowFrame&) { return code(TagCode::ShowFrame); },
          [](const FrameLabel&) { return code(TagCode::FrameLabel); },
          [](const PlaceObject& p) {
            // Any version other than 3 is written as PlaceObject2. writePlaceObject separately
            // refuses versions other than 2 and 3.
            return code(p.version == 3 ? TagCode::PlaceObject3 : TagCode::PlaceObject2);
          },
          [](const RemoveObject&) { return code(TagCode::RemoveObject2); },
          [](const DefineShape& s) {
            // Out-of-range versions fall back to index 0 instead of throwing. For example, version
            // 3 gives index 2 (DefineShape3), and version 0 or 7 gives index 0 (DefineShape).
            // writeDefineShape rejects such versions when the body itself is written.
            const std::size_t index = s.version >= 1 && s.version <= 4 ? s.version - 1U : 0U;
            // at() would throw std::out_of_range, but the clamp above keeps the index within 0 to
            // 3.
            return code(kShapeCodes.at(index));
          },
          [](const DefineBitsJpeg& b) {
            // Any version other than 3 maps to DefineBitsJPEG2, matching writeDefineBitsJpeg,
            // which writes the version-2 layout for every version except 3.
            return code(b.version == 3 ? TagCode::DefineBitsJpeg3 : TagCode::DefineBitsJpeg2);
          },
          [](const DefineSprite&) { return code(TagCode::DefineSprite); },
          [](const DefineButton2&) { return code(TagCode::DefineButton2); },
          [](const DefineEditText&) { return code(TagCode::DefineEditText); },
          [](const DefineText& t) {
            // Version 2 gives DefineText2. Any other value, 1 included, gives DefineText.
            return code(t.version == 2 ? TagCode::DefineText2 : TagCode::DefineText);
          },
          [](const DefineFont3&) { return code(TagCode::DefineFont3); },
          [](const DefineFontName&) { return code(TagCode::DefineFontName); },
          [](const DefineFontAlignZones&) { return code(TagCode::DefineFontAlignZones); },
          [](const CsmTextSettings&) { return code(TagCode::CsmTextSettings); },
          [](const DefineSound&) { return code(TagCode::DefineSound); },
          [](const StartSound&) { return code(TagCode::StartSound); },
          [](const FileAttributes&) { return code(TagCode::FileAttributes); },
          [](const Metadata&) { return code(TagCode::Metadata); },
          [](const SetBackgroundColor&) { return code(TagCode::SetBackgroundColor); },
          [](const SceneAndFrameLabels&) { return code(TagCode::DefineSceneAndFrameLabelData); },
          [](const DoAbc&) { return code(TagCode::DoAbc); },
          [](const ExportAssets&) { return code(TagCode::ExportAssets); },
          [](const SymbolClass&) { return code(TagCode::SymbolClass); },
          [](const UnknownTag& u) { return u.code; },
      },
      body);
}

// Unlike tagCodeOf, this visitor ends with a generic lambda that yields nullopt for every
// alternative not listed, such as placements, labels and movie-wide tags. A defining type added to
// TagBody therefore compiles, but reports no id until it gets its own lambda here.
std::optional<std::uint16_t> characterIdOf(const TagBody& body) {
  return std::visit(
      Overloaded{
          [](const DefineShape& t) -> std::optional<std::uint16_t> { return t.id; },
          [](const DefineBitsJpeg& t) -> std::optional<std::uint16_t> { return t.id; },
          [](const DefineSprite& t) -> std::optional<std::uint16_t> { return t.id; },
          [](const DefineButton2& t) -> std::optional<std::uint16_t> { return t.id; },
          [](const DefineEditText& t) -> std::optional<std::uint16_t> { return t.id; },
          [](const DefineText& t) -> std::optional<std::uint16_t> { return t.id; },
          [](const DefineFont3& t) -> std::optional<std::uint16_t> { return t.id; },
          [](const DefineSound& t) -> std::optional<std::uint16_t> { return t.id; },
          [](const auto&) -> std::optional<std::uint16_t> { return std::nullopt; },
      },
      body);
}

// Whitelist of codes allowed inside a sprite: frames, PlaceObject2 and 3, RemoveObject2, labels
// and StartSound. Every other code, including End, the first-version placement tags, all defining
// tags and numbers with no enumerator, falls to default and returns false.
bool spriteMayHold(std::uint16_t tagCode) {
  switch (static_cast<TagCode>(tagCode)) {
    case TagCode::ShowFrame:
    case TagCode::PlaceObject2:
    case TagCode::PlaceObject3:
    case TagCode::RemoveObject2:
    case TagCode::FrameLabel:
    case TagCode::StartSound:
      return true;
    default:
      return false;
  }
}

}  // namespace swf

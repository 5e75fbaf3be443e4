// Mirrored read/write pairs for the bodies of the tags the movie uses.
//
// A reader gets a BitReader over exactly the tag's body and must leave
// nothing unread; the tag loop checks that. Versions that share one type
// (DefineShape 1 to 4, PlaceObject 2 and 3, DefineText 1 and 2) take the
// version from the tag code when read and give it back when written.
#pragma once

#include "swf/bit_reader.h"
#include "swf/bit_writer.h"
#include "swf/types.h"

namespace swf {

// Display list and characters.
PlaceObject readPlaceObject(BitReader& in, std::uint8_t version);
void writePlaceObject(BitWriter& out, const PlaceObject& place);
RemoveObject readRemoveObject(BitReader& in);
void writeRemoveObject(BitWriter& out, const RemoveObject& remove);
FrameLabel readFrameLabel(BitReader& in);
void writeFrameLabel(BitWriter& out, const FrameLabel& label);
DefineShape readDefineShape(BitReader& in, std::uint8_t version);
void writeDefineShape(BitWriter& out, const DefineShape& shape);
DefineBitsJpeg readDefineBitsJpeg(BitReader& in, int version);
void writeDefineBitsJpeg(BitWriter& out, const DefineBitsJpeg& bits);
DefineButton2 readDefineButton2(BitReader& in);
void writeDefineButton2(BitWriter& out, const DefineButton2& button);

// Text.
DefineEditText readDefineEditText(BitReader& in);
void writeDefineEditText(BitWriter& out, const DefineEditText& text);
DefineText readDefineText(BitReader& in, std::uint8_t version);
void writeDefineText(BitWriter& out, const DefineText& text);

// Fonts.
DefineFont3 readDefineFont3(BitReader& in);
void writeDefineFont3(BitWriter& out, const DefineFont3& font);
DefineFontName readDefineFontName(BitReader& in);
void writeDefineFontName(BitWriter& out, const DefineFontName& name);
DefineFontAlignZones readDefineFontAlignZones(BitReader& in);
void writeDefineFontAlignZones(BitWriter& out, const DefineFontAlignZones& zones);
CsmTextSettings readCsmTextSettings(BitReader& in);
void writeCsmTextSettings(BitWriter& out, const CsmTextSettings& settings);

// Sound.
DefineSound readDefineSound(BitReader& in);
void writeDefineSound(BitWriter& out, const DefineSound& sound);
StartSound readStartSound(BitReader& in);
void writeStartSound(BitWriter& out, const StartSound& start);

// Movie-wide.
FileAttributes readFileAttributes(BitReader& in);
void writeFileAttributes(BitWriter& out, const FileAttributes& attributes);
Metadata readMetadata(BitReader& in);
void writeMetadata(BitWriter& out, const Metadata& metadata);
SetBackgroundColor readSetBackgroundColor(BitReader& in);
void writeSetBackgroundColor(BitWriter& out, const SetBackgroundColor& background);
SceneAndFrameLabels readSceneAndFrameLabels(BitReader& in);
void writeSceneAndFrameLabels(BitWriter& out, const SceneAndFrameLabels& labels);
DoAbc readDoAbc(BitReader& in);
void writeDoAbc(BitWriter& out, const DoAbc& code);
ExportAssets readExportAssets(BitReader& in);
void writeExportAssets(BitWriter& out, const ExportAssets& exports);
SymbolClass readSymbolClass(BitReader& in);
void writeSymbolClass(BitWriter& out, const SymbolClass& symbols);

}  // namespace swf

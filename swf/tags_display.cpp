// Placements, frame labels, shapes, bitmaps and buttons.
#include <string>

#include "swf/basic_records.h"
#include "swf/shape_records.h"
#include "swf/tag_bodies.h"
#include "swf/writer.h"

namespace swf {

namespace {

// PlaceObject2 flags, first byte.
constexpr unsigned kHasClipActions = 0x80;
constexpr unsigned kHasClipDepth = 0x40;
constexpr unsigned kHasName = 0x20;
constexpr unsigned kHasRatio = 0x10;
constexpr unsigned kHasColorTransform = 0x08;
constexpr unsigned kHasMatrix = 0x04;
constexpr unsigned kHasCharacter = 0x02;
constexpr unsigned kMove = 0x01;
// PlaceObject3 flags, second byte.
constexpr unsigned kOpaqueBackground = 0x40;
constexpr unsigned kHasVisible = 0x20;
constexpr unsigned kHasImage = 0x10;
constexpr unsigned kHasClassName = 0x08;
constexpr unsigned kHasCacheAsBitmap = 0x04;
constexpr unsigned kHasBlendMode = 0x02;
constexpr unsigned kHasFilterList = 0x01;

// BUTTONRECORD flags.
constexpr unsigned kButtonReserved = 0xC0;
constexpr unsigned kButtonHasBlendMode = 0x20;
constexpr unsigned kButtonHasFilterList = 0x10;
constexpr unsigned kButtonHitTest = 0x08;
constexpr unsigned kButtonDown = 0x04;
constexpr unsigned kButtonOver = 0x02;
constexpr unsigned kButtonUp = 0x01;

// Yields the mask when on and 0 otherwise, so a flag byte is built by OR-ing one call per field.
std::uint8_t bit(bool on, unsigned mask) { return static_cast<std::uint8_t>(on ? mask : 0U); }

}  // namespace

// The optional fields follow the depth in a fixed order that differs from the order of their flag
// bits, and writePlaceObject emits them in the same order, so the two functions must be changed
// together.
PlaceObject readPlaceObject(BitReader& in, std::uint8_t version) {
  PlaceObject p;
  p.version = version;
  const unsigned flags = in.u8();
  // For any version other than 3, flags3 is 0, so every PlaceObject3-only field below is skipped.
  const unsigned flags3 = version == 3 ? in.u8() : 0U;
  if ((flags & kHasClipActions) != 0) {
    in.fail("clip actions are not supported");
  }
  if ((flags3 & kHasFilterList) != 0) {
    in.fail("filter lists are not supported");
  }
  // The format's own tables disagree on whether an image placement with a
  // character carries a class name without its flag: refuse rather than guess.
  if ((flags3 & kHasImage) != 0 && (flags & kHasCharacter) != 0 && (flags3 & kHasClassName) == 0) {
    in.fail("image placement with a character but no class name");
  }
  p.move = (flags & kMove) != 0;
  p.hasImage = (flags3 & kHasImage) != 0;
  p.depth = in.u16();
  // The class name comes straight after the depth and before the character id, even though its
  // flag lives in the second byte.
  if ((flags3 & kHasClassName) != 0) {
    p.className = in.string();
  }
  if ((flags & kHasCharacter) != 0) {
    p.characterId = in.u16();
  }
  if ((flags & kHasMatrix) != 0) {
    p.matrix = readMatrix(in);
  }
  if ((flags & kHasColorTransform) != 0) {
    p.colorTransform = readColorTransform(in);
  }
  if ((flags & kHasRatio) != 0) {
    p.ratio = in.u16();
  }
  if ((flags & kHasName) != 0) {
    p.name = in.string();
  }
  if ((flags & kHasClipDepth) != 0) {
    p.clipDepth = in.u16();
  }
  if ((flags3 & kHasBlendMode) != 0) {
    p.blendMode = in.u8();
  }
  if ((flags3 & kHasCacheAsBitmap) != 0) {
    // Any nonzero byte reads as true, and the writer emits this byte only when the value is true,
    // and then as 1. A placement with the flag set and a zero byte is therefore written back with
    // neither the flag nor the byte.
    p.cacheAsBitmap = in.u8() != 0;
  }
  if ((flags3 & kHasVisible) != 0) {
    // Kept as the raw byte, unlike cacheAsBitmap, so any value is written back unchanged.
    p.visible = in.u8();
  }
  if ((flags3 & kOpaqueBackground) != 0) {
    p.backgroundColor = readRgba(in);
  }
  return p;
}

// The flag bits are derived from which optionals are set. Fields that only version 3 can carry,
// and the combination the reader refuses, are rejected through requireStored, so everything
// written here reads back through readPlaceObject.
void writePlaceObject(BitWriter& out, const PlaceObject& p) {
  if (p.version != 2 && p.version != 3) {
    throw WriteError("PlaceObject version " + std::to_string(p.version) + " (2 or 3 only)");
  }
  const bool v3 = p.version == 3;
  requireStored(v3 || (!p.className && !p.hasImage && !p.cacheAsBitmap && !p.blendMode &&
                       !p.visible && !p.backgroundColor),
                "a class name, image flag, bitmap caching, blend mode, visibility or background "
                "(PlaceObject3 only)");
  requireStored(!(p.hasImage && p.characterId && !p.className),
                "an image placement with a character but no class name");
  // The clip-actions bit is never set here. For example, a move that carries only a depth and a
  // matrix gives 0x04 | 0x01 = 0x05.
  out.u8(static_cast<std::uint8_t>(
      bit(p.clipDepth.has_value(), kHasClipDepth) | bit(p.name.has_value(), kHasName) |
      bit(p.ratio.has_value(), kHasRatio) | bit(p.colorTransform.has_value(), kHasColorTransform) |
      bit(p.matrix.has_value(), kHasMatrix) | bit(p.characterId.has_value(), kHasCharacter) |
      bit(p.move, kMove)));
  if (v3) {
    // The filter-list bit is never set, matching the reader's refusal of filter lists.
    out.u8(static_cast<std::uint8_t>(
        bit(p.backgroundColor.has_value(), kOpaqueBackground) |
        bit(p.visible.has_value(), kHasVisible) | bit(p.hasImage, kHasImage) |
        bit(p.className.has_value(), kHasClassName) | bit(p.cacheAsBitmap, kHasCacheAsBitmap) |
        bit(p.blendMode.has_value(), kHasBlendMode)));
  }
  out.u16(p.depth);
  if (p.className) {
    out.string(*p.className);
  }
  if (p.characterId) {
    out.u16(*p.characterId);
  }
  if (p.matrix) {
    writeMatrix(out, *p.matrix);
  }
  if (p.colorTransform) {
    writeColorTransform(out, *p.colorTransform);
  }
  if (p.ratio) {
    out.u16(*p.ratio);
  }
  if (p.name) {
    out.string(*p.name);
  }
  if (p.clipDepth) {
    out.u16(*p.clipDepth);
  }
  if (p.blendMode) {
    out.u8(*p.blendMode);
  }
  if (p.cacheAsBitmap) {
    out.u8(1);
  }
  if (p.visible) {
    out.u8(*p.visible);
  }
  if (p.backgroundColor) {
    writeRgba(out, *p.backgroundColor);
  }
}

// The body is just the depth.
RemoveObject readRemoveObject(BitReader& in) { return RemoveObject{in.u16()}; }

void writeRemoveObject(BitWriter& out, const RemoveObject& remove) { out.u16(remove.depth); }

// The name, then an optional anchor byte.
FrameLabel readFrameLabel(BitReader& in) {
  FrameLabel label;
  label.name = in.string();
  // The anchor byte is optional. When it is absent, namedAnchor keeps its default, and any nonzero
  // byte counts as an anchor.
  if (!in.atEnd()) {
    label.namedAnchor = in.u8() != 0;
  }
  return label;
}

void writeFrameLabel(BitWriter& out, const FrameLabel& label) {
  out.string(label.name);
  // The byte is written only for an anchor, so a label read with an explicit zero byte is written
  // back one byte shorter.
  if (label.namedAnchor) {
    out.u8(1);
  }
}

// Version 4 inserts edge bounds and a flag byte between the bounds and the shape. The version is
// also passed to readShapeWithStyle, which uses it to choose the colour and line-style forms.
DefineShape readDefineShape(BitReader& in, std::uint8_t version) {
  DefineShape s;
  s.version = version;
  s.id = in.u16();
  s.bounds = readRect(in);
  if (version == 4) {
    s.edgeBounds = readRect(in);
    // These five reserved bits and the three flags after them make up 8 bits.
    in.ub(5);  // reserved
    s.usesFillWindingRule = in.flag();
    s.usesNonScalingStrokes = in.flag();
    s.usesScalingStrokes = in.flag();
  }
  s.shape = readShapeWithStyle(in, version);
  return s;
}

void writeDefineShape(BitWriter& out, const DefineShape& s) {
  if (s.version < 1 || s.version > 4) {
    throw WriteError("DefineShape version " + std::to_string(s.version) + " (1 to 4 only)");
  }
  out.u16(s.id);
  writeRect(out, s.bounds);
  if (s.version == 4) {
    writeRect(out, s.edgeBounds);
    out.ub(0, 5);
    out.flag(s.usesFillWindingRule);
    out.flag(s.usesNonScalingStrokes);
    out.flag(s.usesScalingStrokes);
  } else {
    // Versions 1 to 3 have no place for these fields, so they must be at their defaults, or the
    // write is refused.
    requireStored(s.edgeBounds == Rect{} && !s.usesFillWindingRule && !s.usesNonScalingStrokes &&
                      !s.usesScalingStrokes,
                  "edge bounds or stroke flags (DefineShape4 only)");
  }
  writeShapeWithStyle(out, s.shape, s.version);
}

// Version 2: the image data to the end. Version 3: the image data's length,
// the image data, then the zlib alpha plane to the end.
DefineBitsJpeg readDefineBitsJpeg(BitReader& in, int version) {
  DefineBitsJpeg b;
  b.version = static_cast<std::uint8_t>(version);
  b.id = in.u16();
  // Only version 2 takes this short path, with everything after the id as image data. Any other
  // value reads the length-prefixed version-3 layout.
  if (version == 2) {
    b.jpegData = in.rest();
    return b;
  }
  // For example, a jpegLength of 1000 with 1500 bytes left gives 1000 bytes of image data and 500
  // bytes of alpha plane.
  const std::uint32_t jpegLength = in.u32();
  b.jpegData = in.bytes(jpegLength);
  b.alphaData = in.rest();
  return b;
}

void writeDefineBitsJpeg(BitWriter& out, const DefineBitsJpeg& b) {
  out.u16(b.id);
  if (b.version != 3) {
    requireStored(b.alphaData.empty(), "an alpha plane (DefineBitsJPEG3 only)");
    out.bytes(b.jpegData);
    return;
  }
  out.u32(static_cast<std::uint32_t>(b.jpegData.size()));
  out.bytes(b.jpegData);
  out.bytes(b.alphaData);
}

// Reads the id, the menu flag byte, the action offset, the button records up to a zero flag byte,
// and then the raw action bytes.
DefineButton2 readDefineButton2(BitReader& in) {
  DefineButton2 button;
  button.id = in.u16();
  // Only the low bit of this byte is read, so the other seven bits are dropped.
  button.trackAsMenu = (in.u8() & 0x01) != 0;
  // The action offset counts from the start of its own field. For example, with the field at
  // position 3 and an offset of 40, the actions must start at position 43.
  const std::size_t offsetField = in.position();
  const std::uint16_t actionOffset = in.u16();
  for (;;) {
    const unsigned flags = in.u8();
    // A zero flag byte ends the list. This is why writeDefineButton2 refuses a record that sets no
    // flag.
    if (flags == 0) {
      break;
    }
    if ((flags & kButtonReserved) != 0) {
      in.fail("reserved button record bits set");
    }
    if ((flags & kButtonHasFilterList) != 0) {
      in.fail("filter lists are not supported");
    }
    in.charge<ButtonRecord>(1, "button records");
    ButtonRecord r;
    r.hitTest = (flags & kButtonHitTest) != 0;
    r.down = (flags & kButtonDown) != 0;
    r.over = (flags & kButtonOver) != 0;
    r.up = (flags & kButtonUp) != 0;
    r.characterId = in.u16();
    r.depth = in.u16();
    r.matrix = readMatrix(in);
    r.colorTransform = readColorTransform(in);
    if ((flags & kButtonHasBlendMode) != 0) {
      r.blendMode = in.u8();
    }
    button.records.push_back(std::move(r));
  }
  // A zero offset means no actions, and any bytes after the end flag are then left unread here.
  if (actionOffset != 0) {
    if (in.position() != offsetField + actionOffset) {
      in.fail("button actions do not start where the action offset says");
    }
    button.actions = in.rest();
  }
  return button;
}

void writeDefineButton2(BitWriter& out, const DefineButton2& button) {
  out.u16(button.id);
  out.u8(bit(button.trackAsMenu, 0x01));
  // The offset is written as 0 here and patched once the records' length is known.
  const std::size_t offsetField = out.size();
  out.u16(0);
  for (const auto& r : button.records) {
    const auto flags = static_cast<std::uint8_t>(
        bit(r.blendMode.has_value(), kButtonHasBlendMode) | bit(r.hitTest, kButtonHitTest) |
        bit(r.down, kButtonDown) | bit(r.over, kButtonOver) | bit(r.up, kButtonUp));
    if (flags == 0) {
      throw WriteError("a button record in no state would end the records early");
    }
    out.u8(flags);
    out.u16(r.characterId);
    out.u16(r.depth);
    writeMatrix(out, r.matrix);
    writeColorTransform(out, r.colorTransform);
    if (r.blendMode) {
      out.u8(*r.blendMode);
    }
  }
  out.u8(0);
  // With no actions the offset stays 0, which the reader takes to mean that none follow.
  if (!button.actions.empty()) {
    // Measured from the offset field, as the reader expects. For example, with the field at 3 and
    // the records ending at 43, the offset is 40.
    const std::size_t offset = out.size() - offsetField;
    if (offset > 0xFFFF) {
      throw WriteError("button records too long for the action offset");
    }
    out.patchU16(offsetField, static_cast<std::uint16_t>(offset));
    out.bytes(button.actions);
  }
}

}  // namespace swf

// Mirrored read/write pairs for the small records most tags use: colours,
// rectangles, matrices and colour transforms.
#pragma once

#include "swf/bit_reader.h"
#include "swf/bit_writer.h"
#include "swf/types.h"

namespace swf {

// RGB: alpha reads as 255; writing refuses another alpha (it would be lost).
Rgba readRgb(BitReader& in);
void writeRgb(BitWriter& out, const Rgba& color);

Rgba readRgba(BitReader& in);
void writeRgba(BitWriter& out, const Rgba& color);

Rect readRect(BitReader& in);
void writeRect(BitWriter& out, const Rect& rect);

Matrix readMatrix(BitReader& in);
void writeMatrix(BitWriter& out, const Matrix& matrix);

// CXFORMWITHALPHA.
ColorTransform readColorTransform(BitReader& in);
void writeColorTransform(BitWriter& out, const ColorTransform& transform);

// Throws WriteError naming `what` unless `ok`: for fields a record's version
// or flags do not store.
void requireStored(bool ok, const char* what);

}  // namespace swf

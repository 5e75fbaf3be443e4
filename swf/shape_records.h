// Fill styles, line styles and shape records, read and written in mirrored
// pairs. `version` is the DefineShape version (1 to 4): it decides RGB or
// RGBA colours, LINESTYLE or LINESTYLE2, and the extended style counts.
#pragma once

#include "swf/bit_reader.h"
#include "swf/bit_writer.h"
#include "swf/types.h"

namespace swf {

FillStyle readFillStyle(BitReader& in, int version);
void writeFillStyle(BitWriter& out, const FillStyle& fill, int version);

LineStyle readLineStyle(BitReader& in, int version);
void writeLineStyle(BitWriter& out, const LineStyle& line, int version);

// SHAPEWITHSTYLE: the style arrays, then the records up to the end record.
Shape readShapeWithStyle(BitReader& in, int version);
void writeShapeWithStyle(BitWriter& out, const Shape& shape, int version);

// SHAPE, as font glyphs store it: records only, no styles.
Shape readGlyphShape(BitReader& in);
void writeGlyphShape(BitWriter& out, const Shape& glyph);

}  // namespace swf

// Event sounds: their definition and the tag that starts them.
#include <string>

#include "swf/tag_bodies.h"
#include "swf/writer.h"

namespace swf {

namespace {

// SOUNDINFO flags.
constexpr unsigned kSyncStop = 0x20;
constexpr unsigned kSyncNoMultiple = 0x10;
constexpr unsigned kHasEnvelope = 0x08;
constexpr unsigned kHasLoops = 0x04;
constexpr unsigned kHasOutPoint = 0x02;
constexpr unsigned kHasInPoint = 0x01;

std::uint8_t bit(bool on, unsigned mask) { return static_cast<std::uint8_t>(on ? mask : 0U); }

// Optional fields come in a fixed order (in point, out point, loop count, envelope), each only
// when its flag bit is set; the two sync bits carry no data.
SoundInfo readSoundInfo(BitReader& in) {
  SoundInfo s;
  const unsigned flags = in.u8();
  s.syncStop = (flags & kSyncStop) != 0;
  s.syncNoMultiple = (flags & kSyncNoMultiple) != 0;
  if ((flags & kHasInPoint) != 0) {
    s.inPoint = in.u32();
  }
  if ((flags & kHasOutPoint) != 0) {
    s.outPoint = in.u32();
  }
  if ((flags & kHasLoops) != 0) {
    s.loops = in.u16();
  }
  if ((flags & kHasEnvelope) != 0) {
    std::vector<SoundEnvelopePoint> points;
    const unsigned count = in.u8();
    // Each point takes eight bytes, a u32 position and two u16 levels, and the count byte limits
    // an envelope to 255 points.
    in.expectRecords<SoundEnvelopePoint>(count, 8, "envelope points");
    points.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
      SoundEnvelopePoint p;
      p.pos44 = in.u32();
      p.leftLevel = in.u16();
      p.rightLevel = in.u16();
      points.push_back(p);
    }
    s.envelope = std::move(points);
  }
  return s;
}

void writeSoundInfo(BitWriter& out, const SoundInfo& s) {
  // Checked before anything is written, since the point count goes into one byte.
  if (s.envelope && s.envelope->size() > 255) {
    throw WriteError("a sound envelope holds at most 255 points");
  }
  // Each optional that is present sets its flag, so the reader finds exactly the fields written
  // below; bits 0x40 and 0x80 are always zero.
  out.u8(static_cast<std::uint8_t>(
      bit(s.syncStop, kSyncStop) | bit(s.syncNoMultiple, kSyncNoMultiple) |
      bit(s.envelope.has_value(), kHasEnvelope) | bit(s.loops.has_value(), kHasLoops) |
      bit(s.outPoint.has_value(), kHasOutPoint) | bit(s.inPoint.has_value(), kHasInPoint)));
  if (s.inPoint) {
    out.u32(*s.inPoint);
  }
  if (s.outPoint) {
    out.u32(*s.outPoint);
  }
  if (s.loops) {
    out.u16(*s.loops);
  }
  if (s.envelope) {
    out.u8(static_cast<std::uint8_t>(s.envelope->size()));
    for (const auto& p : *s.envelope) {
      out.u32(p.pos44);
      out.u16(p.leftLevel);
      out.u16(p.rightLevel);
    }
  }
}

}  // namespace

// Format (4 bits), rate (2 bits), the 16-bit flag and the stereo flag fill one byte, and the
// sample data is the rest of the tag.
DefineSound readDefineSound(BitReader& in) {
  DefineSound s;
  s.id = in.u16();
  s.format = static_cast<std::uint8_t>(in.ub(4));
  s.rate = static_cast<std::uint8_t>(in.ub(2));
  s.is16Bit = in.flag();
  s.stereo = in.flag();
  s.sampleCount = in.u32();
  s.data = in.rest();
  return s;
}

void writeDefineSound(BitWriter& out, const DefineSound& s) {
  out.u16(s.id);
  out.ub(s.format, 4);
  out.ub(s.rate, 2);
  out.flag(s.is16Bit);
  out.flag(s.stereo);
  out.u32(s.sampleCount);
  out.bytes(s.data);
}

StartSound readStartSound(BitReader& in) {
  StartSound s;
  s.soundId = in.u16();
  s.info = readSoundInfo(in);
  return s;
}

void writeStartSound(BitWriter& out, const StartSound& s) {
  out.u16(s.soundId);
  writeSoundInfo(out, s.info);
}

}  // namespace swf

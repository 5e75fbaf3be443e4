// Movie-wide tags: attributes, metadata, background, scenes and labels, the
// code block and the tables that name characters.
#include <string>

#include "swf/basic_records.h"
#include "swf/tag_bodies.h"
#include "swf/writer.h"

namespace swf {

namespace {

// FileAttributes, first byte (the other three are reserved).
constexpr unsigned kUseDirectBlit = 0x40;
constexpr unsigned kUseGpu = 0x20;
constexpr unsigned kHasMetadata = 0x10;
constexpr unsigned kActionScript3 = 0x08;
constexpr unsigned kUseNetwork = 0x01;

std::uint8_t bit(bool on, unsigned mask) { return static_cast<std::uint8_t>(on ? mask : 0U); }

// Count, then (character id, name) pairs: ExportAssets and SymbolClass.
template <class Entry>
std::vector<Entry> readNamedIds(BitReader& in) {
  std::vector<Entry> entries;
  const std::uint16_t count = in.u16();
  // An id of two bytes and a name of at least its terminating zero.
  in.expectRecords<Entry>(count, 3, "named ids");
  entries.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    Entry e;
    e.id = in.u16();
    e.name = in.string();
    entries.push_back(std::move(e));
  }
  return entries;
}

template <class Entry>
void writeNamedIds(BitWriter& out, const std::vector<Entry>& entries) {
  // The count is a u16, so a longer list throws rather than wraps.
  if (entries.size() > 0xFFFF) {
    throw WriteError("more than 65535 entries");
  }
  out.u16(static_cast<std::uint16_t>(entries.size()));
  for (const auto& e : entries) {
    out.u16(e.id);
    out.string(e.name);
  }
}

}  // namespace

FileAttributes readFileAttributes(BitReader& in) {
  // Only the five known bits are kept, and writeFileAttributes writes every other bit of the
  // 32-bit value as zero, so unknown bits do not survive a round trip.
  const std::uint32_t flags = in.u32();
  FileAttributes a;
  a.useDirectBlit = (flags & kUseDirectBlit) != 0;
  a.useGpu = (flags & kUseGpu) != 0;
  a.hasMetadata = (flags & kHasMetadata) != 0;
  a.actionScript3 = (flags & kActionScript3) != 0;
  a.useNetwork = (flags & kUseNetwork) != 0;
  return a;
}

// Built from the masks alone, so the value never goes past the low byte of the u32.
void writeFileAttributes(BitWriter& out, const FileAttributes& a) {
  out.u32(bit(a.useDirectBlit, kUseDirectBlit) | bit(a.useGpu, kUseGpu) |
          bit(a.hasMetadata, kHasMetadata) | bit(a.actionScript3, kActionScript3) |
          bit(a.useNetwork, kUseNetwork));
}

Metadata readMetadata(BitReader& in) { return Metadata{in.string()}; }

void writeMetadata(BitWriter& out, const Metadata& m) { out.string(m.xml); }

SetBackgroundColor readSetBackgroundColor(BitReader& in) { return SetBackgroundColor{readRgb(in)}; }

void writeSetBackgroundColor(BitWriter& out, const SetBackgroundColor& b) {
  writeRgb(out, b.color);
}

// Scenes come first, then labels, each list preceded by its own encoded count; an empty list is
// just a count of 0.
SceneAndFrameLabels readSceneAndFrameLabels(BitReader& in) {
  SceneAndFrameLabels d;
  // A scene or a label: a number of at least one byte and a name of at
  // least its terminating zero.
  const std::uint32_t sceneCount = in.encodedU32();
  in.expectRecords<SceneAndFrameLabels::Scene>(sceneCount, 2, "scenes");
  d.scenes.reserve(sceneCount);
  for (std::uint32_t i = 0; i < sceneCount; ++i) {
    SceneAndFrameLabels::Scene s;
    s.offset = in.encodedU32();
    s.name = in.string();
    d.scenes.push_back(std::move(s));
  }
  const std::uint32_t labelCount = in.encodedU32();
  in.expectRecords<SceneAndFrameLabels::Label>(labelCount, 2, "frame labels");
  d.labels.reserve(labelCount);
  for (std::uint32_t i = 0; i < labelCount; ++i) {
    SceneAndFrameLabels::Label l;
    l.frame = in.encodedU32();
    l.name = in.string();
    d.labels.push_back(std::move(l));
  }
  return d;
}

void writeSceneAndFrameLabels(BitWriter& out, const SceneAndFrameLabels& d) {
  out.encodedU32(static_cast<std::uint32_t>(d.scenes.size()));
  for (const auto& s : d.scenes) {
    out.encodedU32(s.offset);
    out.string(s.name);
  }
  out.encodedU32(static_cast<std::uint32_t>(d.labels.size()));
  for (const auto& l : d.labels) {
    out.encodedU32(l.frame);
    out.string(l.name);
  }
}

// rest() takes every byte left, so the ABC data must be the last field, and writeDoAbc writes it
// with no length before it.
DoAbc readDoAbc(BitReader& in) {
  DoAbc d;
  d.flags = in.u32();
  d.name = in.string();
  d.data = in.rest();
  return d;
}

void writeDoAbc(BitWriter& out, const DoAbc& d) {
  out.u32(d.flags);
  out.string(d.name);
  out.bytes(d.data);
}

// ExportAssets and SymbolClass share readNamedIds and differ only in the entry type.
ExportAssets readExportAssets(BitReader& in) {
  return ExportAssets{readNamedIds<ExportAssets::Entry>(in)};
}

void writeExportAssets(BitWriter& out, const ExportAssets& e) { writeNamedIds(out, e.entries); }

SymbolClass readSymbolClass(BitReader& in) {
  return SymbolClass{readNamedIds<SymbolClass::Entry>(in)};
}

void writeSymbolClass(BitWriter& out, const SymbolClass& s) { writeNamedIds(out, s.entries); }

}  // namespace swf

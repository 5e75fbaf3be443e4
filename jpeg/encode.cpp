#include "jpeg/encode.h"

#include <cstddef>
#include <new>
#include <string>

// clang-format off
#include "jpeg/error_glue.h"
#include <jerror.h>  // after jpeglib.h, which the glue brings
// clang-format on

namespace jpeg {
namespace {

// A destination that grows a vector, so that no buffer of libjpeg's own is
// left to free when encoding stops half way.
struct VectorDestination {
  jpeg_destination_mgr manager{};  // first, so that libjpeg's pointer is ours
  std::vector<std::uint8_t>* out = nullptr;
};

constexpr std::size_t kFirstChunk = std::size_t{64} * 1024;

VectorDestination& destinationOf(j_compress_ptr info) {
  return *reinterpret_cast<VectorDestination*>(info->dest);
}

void startDestination(j_compress_ptr info) {
  VectorDestination& dest = destinationOf(info);
  dest.out->resize(kFirstChunk);
  dest.manager.next_output_byte = dest.out->data();
  dest.manager.free_in_buffer = dest.out->size();
}

boolean growDestination(j_compress_ptr info) {
  VectorDestination& dest = destinationOf(info);
  const std::size_t used = dest.out->size();
  bool grown = true;
  try {
    dest.out->resize(used * 2);
  } catch (const std::bad_alloc&) {
    grown = false;
  }
  if (!grown) {
    // libjpeg's fatal error: jumps back to encodeRgb, past no object of ours.
    info->err->msg_code = JERR_OUT_OF_MEMORY;
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
  }
  dest.manager.next_output_byte = dest.out->data() + used;
  dest.manager.free_in_buffer = dest.out->size() - used;
  return TRUE;
}

void finishDestination(j_compress_ptr info) {
  VectorDestination& dest = destinationOf(info);
  dest.out->resize(dest.out->size() - dest.manager.free_in_buffer);
}

// One scan of the DC of all three components, then one scan per AC
// coefficient of one component, the low bit refined once the bands run out.
std::vector<jpeg_scan_info> progressiveScript(int scans) {
  constexpr int kBands = 3 * 63;
  std::vector<jpeg_scan_info> script;
  script.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
  for (int i = 0; i + 1 < scans; ++i) {
    const int band = i % kBands;
    const int k = 1 + band % 63;
    const bool refine = i >= kBands;
    script.push_back({1, {band / 63, 0, 0, 0}, k, k, refine ? 1 : 0, refine ? 0 : 1});
  }
  return script;
}

}  // namespace

std::vector<std::uint8_t> encodeRgb(int width, int height, std::span<const std::uint8_t> rgb,
                                    const EncodeOptions& options) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  if (width <= 0 || height <= 0 || rgb.size() != rowBytes * static_cast<std::size_t>(height)) {
    throw EncodeError("the pixels do not match a " + std::to_string(width) + "x" +
                      std::to_string(height) + " picture");
  }
  if (options.progressiveScans < 0 || options.progressiveScans > kMostProgressiveScans) {
    throw EncodeError("a progressive JPEG has 1 to " + std::to_string(kMostProgressiveScans) +
                      " scans, not " + std::to_string(options.progressiveScans));
  }
  // Before the jump point: libjpeg keeps a pointer to it until the end.
  const std::vector<jpeg_scan_info> script = options.progressiveScans > 0
                                                 ? progressiveScript(options.progressiveScans)
                                                 : std::vector<jpeg_scan_info>{};
  std::vector<std::uint8_t> out;
  VectorDestination destination;
  destination.manager.init_destination = startDestination;
  destination.manager.empty_output_buffer = growDestination;
  destination.manager.term_destination = finishDestination;
  destination.out = &out;
  jpeg_compress_struct info{};
  ErrorGlue errors;
  info.err = attach(errors);
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    throw EncodeError(std::string("cannot encode a JPEG: ") + errors.message);
  }
  jpeg_create_compress(&info);
  info.dest = &destination.manager;
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, options.quality, TRUE);
  info.optimize_coding = options.optimizeCoding ? TRUE : FALSE;
  if (options.fullColour) {
    for (int c = 0; c < info.num_components; ++c) {
      info.comp_info[c].h_samp_factor = 1;
      info.comp_info[c].v_samp_factor = 1;
    }
  }
  if (!script.empty()) {
    info.scan_info = script.data();
    info.num_scans = static_cast<int>(script.size());
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg only reads the rows it is given.
    auto row = const_cast<JSAMPROW>(rgb.data() + rowBytes * info.next_scanline);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return out;
}

}  // namespace jpeg

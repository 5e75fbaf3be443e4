#include "sound/mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <string>

namespace sound {
namespace {

struct HandleCloser {
  void operator()(mpg123_handle* handle) const {
    mpg123_close(handle);
    mpg123_delete(handle);
  }
};
using Decoder = std::unique_ptr<mpg123_handle, HandleCloser>;

void check(int result, const char* doing) {
  if (result != MPG123_OK) {
    throw Mp3Error(std::string(doing) + ": " + mpg123_plain_strerror(result));
  }
}

// A decoder that only ever outputs 16-bit stereo at 44.1 kHz: mono is
// doubled and other rates resampled by libmpg123 itself. Gapless trimming is
// off so that no sample of the stream is dropped; the LAME/Xing information
// frame is still recognised and plays no sound.
Decoder openDecoder() {
  static const int initResult = mpg123_init();  // a no-op on recent versions
  check(initResult, "cannot start the MP3 decoder");
  int error = MPG123_OK;
  Decoder decoder(mpg123_new(nullptr, &error));
  if (!decoder) {
    throw Mp3Error(std::string("cannot start the MP3 decoder: ") + mpg123_plain_strerror(error));
  }
  mpg123_handle* handle = decoder.get();
  check(
      mpg123_param(
          handle, MPG123_FLAGS,
          MPG123_QUIET | MPG123_FORCE_STEREO | MPG123_AUTO_RESAMPLE | MPG123_NO_FRANKENSTEIN, 0.0),
      "cannot set the MP3 decoder's flags");
  check(mpg123_format_none(handle), "cannot set the MP3 output format");
  check(mpg123_format(handle, kOutputRate, MPG123_STEREO, MPG123_ENC_SIGNED_16),
        "cannot set the MP3 output format");
  check(mpg123_open_feed(handle), "cannot open the MP3 data");
  return decoder;
}

void expectOutputFormat(mpg123_handle* handle) {
  // A movie's sounds are MP3 (layer III) only; other layers are refused
  // before they decode (the layer II decoder writes its complaints to
  // stderr whatever the flags say).
  mpg123_frameinfo2 frame{};
  check(mpg123_info2(handle, &frame), "cannot read the MP3 frame");
  if (frame.layer != 3) {
    throw Mp3Error("the stream is MPEG layer " + std::to_string(frame.layer) + ", not MP3");
  }
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  check(mpg123_getformat(handle, &rate, &channels, &encoding), "cannot read the MP3 format");
  if (rate != kOutputRate || channels != MPG123_STEREO || encoding != MPG123_ENC_SIGNED_16) {
    throw Mp3Error("MP3 stream cannot be decoded to 44100 Hz 16-bit stereo (got " +
                   std::to_string(rate) + " Hz, " + std::to_string(channels) + " channels)");
  }
}

double nativeRate(const swf::DefineSound& sound) {
  switch (sound.rate) {
    case 0:
      return 5512.5;
    case 1:
      return 11025;
    case 2:
      return 22050;
    default:
      return 44100;
  }
}

}  // namespace

PcmSound decodeMp3(std::span<const std::uint8_t> mp3, std::size_t maxFrames) {
  if (mp3.empty()) {
    throw Mp3Error("no MP3 data");
  }
  Decoder decoder = openDecoder();
  mpg123_handle* handle = decoder.get();
  check(mpg123_feed(handle, mp3.data(), mp3.size()), "cannot read the MP3 data");

  // Decoded straight into the samples, a chunk at a time, never more than
  // one chunk past the limit.
  constexpr std::size_t kFrameBytes = kOutputChannels * sizeof(std::int16_t);
  constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
  PcmSound out;
  std::size_t bytes = 0;
  const auto frames = [&] { return bytes / kFrameBytes; };
  const auto tooLong = [&] {
    return SoundTooLong("longer than " + std::to_string(maxFrames / kOutputRate) + " s", frames());
  };
  for (;;) {
    if (frames() > maxFrames) {
      throw tooLong();
    }
    out.samples.resize((bytes + kChunkBytes) / sizeof(std::int16_t));
    std::size_t done = 0;
    const int result = mpg123_read(
        handle, reinterpret_cast<unsigned char*>(out.samples.data()) + bytes, kChunkBytes, &done);
    bytes += done;
    if (result == MPG123_NEW_FORMAT) {
      try {
        expectOutputFormat(handle);
      } catch (const Mp3Error& error) {
        throw Mp3Error(error.what(), frames());
      }
    } else if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
      break;  // every byte fed has been decoded
    } else if (result == MPG123_ERR) {
      throw Mp3Error(std::string("broken MP3 data: ") + mpg123_strerror(handle), frames());
    } else if (result != MPG123_OK) {
      throw Mp3Error(std::string("broken MP3 data: ") + mpg123_plain_strerror(result), frames());
    }
  }
  if (frames() > maxFrames) {
    throw tooLong();
  }
  if (frames() == 0) {
    throw Mp3Error("no MP3 frames with sound in the data");
  }
  out.samples.resize(frames() * kOutputChannels);
  return out;
}

PcmSound decodeDefineSound(const swf::DefineSound& sound, std::size_t maxFrames) {
  constexpr std::uint8_t kMp3Format = 2;
  if (sound.format != kMp3Format) {
    throw Mp3Error("sound " + std::to_string(sound.id) + " is not MP3 (format " +
                   std::to_string(sound.format) + ")");
  }
  if (sound.data.size() < 2) {
    throw Mp3Error("sound " + std::to_string(sound.id) + " is too short for its MP3 header");
  }
  const auto seekSamples = static_cast<std::int16_t>(sound.data[0] | (sound.data[1] << 8));
  PcmSound pcm;
  try {
    pcm = decodeMp3(std::span(sound.data).subspan(2), maxFrames);
  } catch (const SoundTooLong& error) {
    throw SoundTooLong("sound " + std::to_string(sound.id) + ": " + error.what(),
                       error.framesDecoded());
  } catch (const Mp3Error& error) {
    throw Mp3Error("sound " + std::to_string(sound.id) + ": " + error.what(),
                   error.framesDecoded());
  }
  if (seekSamples > 0) {
    // SeekSamples counts at the sound's own rate; the output is 44.1 kHz.
    const auto skip = std::min(
        pcm.frames(), static_cast<std::size_t>(seekSamples * (kOutputRate / nativeRate(sound))));
    pcm.samples.erase(pcm.samples.begin(),
                      pcm.samples.begin() + static_cast<std::ptrdiff_t>(skip * kOutputChannels));
  }
  return pcm;
}

}  // namespace sound

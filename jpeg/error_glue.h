// libjpeg's fatal errors as a jump back to the caller, with the message kept.
// libjpeg reports through a callback that must not return; the caller sets
// the jump point (setjmp in its own frame) and cleans up when it lands there.
#pragma once

#include <csetjmp>
// clang-format off
#include <cstdio>  // jpeglib.h needs size_t and FILE declared first
#include <jpeglib.h>
// clang-format on

namespace jpeg {

struct ErrorGlue {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = {};
};

// The manager to put in a libjpeg object's `err`: a fatal error fills
// `glue.message` and longjmps to `glue.jump`; warnings are dropped.
jpeg_error_mgr* attach(ErrorGlue& glue);

}  // namespace jpeg

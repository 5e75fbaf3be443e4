#include "jpeg/error_glue.h"

namespace jpeg {
namespace {

void onError(j_common_ptr info) {
  // The manager is the glue's first member.
  auto* glue = reinterpret_cast<ErrorGlue*>(info->err);
  (*info->err->format_message)(info, glue->message);
  std::longjmp(glue->jump, 1);
}

void onMessage(j_common_ptr /*info*/, int /*level*/) {}

}  // namespace

jpeg_error_mgr* attach(ErrorGlue& glue) {
  jpeg_error_mgr* manager = jpeg_std_error(&glue.manager);
  manager->error_exit = onError;
  manager->emit_message = onMessage;
  return manager;
}

}  // namespace jpeg

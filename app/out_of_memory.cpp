/*
 * Maps each stage to a fixed string literal, so what() allocates nothing; a value outside the
 * enumerators gets the plain text.
 */
#include "app/out_of_memory.h"

namespace app {

const char* OutOfMemory::what() const noexcept {
  switch (work_) {
    case Work::Reading:
      return "out of memory while reading the movie";
    case Work::Loading:
      return "out of memory while loading the movie";
    case Work::Playing:
      return "out of memory while playing";
    case Work::Drawing:
      return "out of memory while drawing";
  }
  return "out of memory";
}

}  // namespace app

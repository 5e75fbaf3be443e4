// The memory that the records decoded from one movie may take, spent as
// they are read (see limits::kDecodedBytes).
#pragma once

#include <cstddef>

#include "swf/limits.h"

namespace swf {

class RecordBudget {
 public:
  explicit RecordBudget(std::size_t bytes = limits::kDecodedBytes) : total_(bytes), left_(bytes) {}

  // Takes room for `count` records of `size` bytes each; false, taking
  // nothing, when they do not fit in what is left.
  [[nodiscard]] bool take(std::size_t count, std::size_t size) {
    // One record at a time is the common case: no division for it.
    if (count == 1 ? size > left_ : size != 0 && count > left_ / size) {
      return false;
    }
    left_ -= count * size;
    return true;
  }

  [[nodiscard]] std::size_t total() const { return total_; }
  [[nodiscard]] std::size_t spent() const { return total_ - left_; }

 private:
  std::size_t total_;
  std::size_t left_;
};

}  // namespace swf

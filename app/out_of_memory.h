// Running out of memory, told as one line that names the stage of the work
// it met, and the run ended with a failure, never an abort.
#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

namespace app {

enum class Work : std::uint8_t { Reading, Loading, Playing, Drawing };

// Stands for a std::bad_alloc or std::length_error (a size too large to
// hold) met during one stage. Its message is a fixed text: making it needs
// no memory.
class OutOfMemory : public std::exception {
 public:
  explicit OutOfMemory(Work work) : work_(work) {}
  [[nodiscard]] Work work() const { return work_; }
  // "out of memory while reading the movie", "... while drawing", ...
  [[nodiscard]] const char* what() const noexcept override;

 private:
  Work work_;
};

// Does `work`, telling what runs out of memory as the stage `stage`.
template <typename Fn>
decltype(auto) during(Work stage, Fn&& work) {
  try {
    return std::forward<Fn>(work)();
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(stage);
  } catch (const std::length_error&) {
    throw OutOfMemory(stage);
  }
}

}  // namespace app

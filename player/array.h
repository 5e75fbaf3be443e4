// Array: the game's list. Storing at index i of an array of length i
// appends; storing at a lower index replaces; reading past the end is the
// language's error. sortOn reorders by a numeric key, keeping the order of
// equal keys.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "player/script_error.h"
#include "player/value.h"

namespace player {

struct ArrayOptions {
  static constexpr unsigned NUMERIC = 16;
};

template <class T>
class Array : public ArrayOptions {
 public:
  Array() = default;
  explicit Array(std::size_t length) : items_(length) {}

  [[nodiscard]] std::uint32_t length() const { return static_cast<std::uint32_t>(items_.size()); }

  [[nodiscard]] const T& operator[](std::size_t index) const { return at(index); }
  [[nodiscard]] T& operator[](std::size_t index) { return at(index); }
  // Stores at `index`; beyond the end the array grows (default elements fill
  // any gap).
  void set(std::size_t index, T value) {
    if (index >= items_.size()) {
      items_.resize(index + 1);
    }
    items_[index] = std::move(value);
  }
  void push(T value) { items_.push_back(std::move(value)); }

  // Ascending by the numeric member `key` (sortOn("key", Array.NUMERIC));
  // elements with equal keys keep their order.
  template <class K>
  void sortOn(K T::*key, unsigned options = NUMERIC) {
    (void)options;
    std::stable_sort(items_.begin(), items_.end(), [key](const T& a, const T& b) {
      return static_cast<Number>(a.*key) < static_cast<Number>(b.*key);
    });
  }

  [[nodiscard]] auto begin() const { return items_.begin(); }
  [[nodiscard]] auto end() const { return items_.end(); }

 private:
  T& at(std::size_t index) {
    if (index >= items_.size()) {
      throw ScriptError("TypeError: Error #1010: A term is undefined and has no properties.");
    }
    return items_[index];
  }
  [[nodiscard]] const T& at(std::size_t index) const { return const_cast<Array*>(this)->at(index); }
  std::vector<T> items_;
};

}  // namespace player

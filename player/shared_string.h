// A string that never changes once made, held once however often it is
// copied: an instance name every placement of one tag gives its objects, a
// link every style inside it inherits. A movie may repeat such a string
// thousands of times; each copy costs a pointer, not the text.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace player {

class SharedString {
 public:
  SharedString() = default;
  // The empty string holds nothing.
  explicit SharedString(std::string text)
      : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}

  [[nodiscard]] const std::string& str() const { return text_ ? *text_ : none(); }
  [[nodiscard]] bool empty() const { return !text_; }

  // Copies of one string compare without reading it.
  friend bool operator==(const SharedString& a, const SharedString& b) {
    return a.text_ == b.text_ || a.str() == b.str();
  }
  friend bool operator==(const SharedString& a, std::string_view b) { return a.str() == b; }
  friend std::ostream& operator<<(std::ostream& out, const SharedString& s) {
    return out << s.str();
  }

 private:
  static const std::string& none() {
    static const std::string kEmpty;
    return kEmpty;
  }
  std::shared_ptr<const std::string> text_;
};

}  // namespace player

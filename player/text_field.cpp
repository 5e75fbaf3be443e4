#include "player/text_field.h"

#include "swf/types.h"

namespace player {

namespace {

// The text of HTML source: tags dropped, the common entities decoded, a
// paragraph or line break as a line break.
std::string stripHtml(const std::string& html) {
  std::string out;
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (c == '<') {
      const auto close = html.find('>', i);
      if (close == std::string::npos) {
        break;
      }
      const std::string tag = html.substr(i + 1, close - i - 1);
      if ((tag == "/p" || tag == "br" || tag == "br/" || tag == "br /") && !out.empty()) {
        out += '\r';
      }
      i = close;
    } else if (c == '&') {
      static const std::pair<const char*, char> kEntities[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool decoded = false;
      for (const auto& [name, ch] : kEntities) {
        if (html.compare(i, std::char_traits<char>::length(name), name) == 0) {
          out += ch;
          i += std::char_traits<char>::length(name) - 1;
          decoded = true;
          break;
        }
      }
      if (!decoded) {
        out += c;
      }
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == '\r') {
    out.pop_back();
  }
  return out;
}

}  // namespace

void TextField::setDefinition(const swf::DefineEditText* def) {
  def_ = def;
  source_ = def != nullptr && def->initialText ? *def->initialText : std::string();
  sourceIsHtml_ = def != nullptr && def->html;
  ++revision_;
}

std::string TextField::text() const { return sourceIsHtml_ ? stripHtml(source_) : source_; }

void TextField::setText(std::string text) {
  source_ = std::move(text);
  sourceIsHtml_ = false;  // shown as it is, in the field's own format
  ++revision_;
}

}  // namespace player

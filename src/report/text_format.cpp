#include "report/text_format.h"

#include <cstdlib>

#include "genko/fixed_number.h"
#include "sjis/sjis.h"

namespace report {

std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  const std::string text(name.begin(), name.end());
  for (std::size_t at = 0; at < text.size();) {
    // A name that is no UTF-8 came from a disk of the program's own kind: Shift-JIS.
    if (!sjis::DecodeUtf8(text, at)) return sjis::ToUtf8(text);
  }
  return text;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string ScaledDecimal(long long value, int decimals) {
  long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  std::string text = (value < 0 ? "-" : "") + std::to_string(std::llabs(value) / unit);
  std::string fraction = std::to_string(std::llabs(value) % unit);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::string Fixed(double value, int decimals) {
  std::string text;
  genko::AppendFixed(text, value, decimals);
  return text;
}

}  // namespace report

/*
 * Turns names into UTF-8, escapes text for JSON and HTML, and writes numbers as decimals. The two
 * Append functions do the escaping and add to the end of the caller's string; JsonString and
 * EscapeHtml wrap them around a new string with room reserved.
 */
#include "report/text_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "genko/fixed_number.h"
#include "sjis/sjis.h"

namespace report {

std::string Utf8Name(std::string_view name) {
  // The loop has no step of its own: DecodeUtf8 moves `at` past each character. One bad sequence
  // anywhere makes the whole name Shift-JIS, not just the part from there on.
  for (std::size_t at = 0; at < name.size();) {
    // A name that is no UTF-8 came from a disk of the program's own kind: Shift-JIS.
    if (!sjis::DecodeUtf8(name, at)) return sjis::ToUtf8(name);
  }
  return std::string(name);
}

std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return Utf8Name(std::string(name.begin(), name.end()));
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  // Runs that need no escape go in whole: most text has none.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t run = at;
    // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
    // and be taken for control characters.
    while (run < text.size() && text[run] != '"' && text[run] != '\\' &&
           static_cast<unsigned char>(text[run]) >= 0x20) {
      ++run;
    }
    out.append(text, at, run - at);
    if (run == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[run]);
    if (byte >= 0x20) {
      out += '\\';
      out += text[run];
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    }
    at = run + 1;
  }
  out += '"';
}

std::string JsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendJsonString(out, text);
  return out;
}

void AppendEscapedHtml(std::string& out, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    // No special character left gives npos, which min turns into the end of the text. Each input
    // character is looked at once, so the & of an entity just written is not escaped again.
    const std::size_t special = std::min(text.find_first_of("&<>\"'", at), text.size());
    out.append(text, at, special - at);
    if (special == text.size()) break;
    switch (text[special]) {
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
      default:
        out += "&#39;";
    }
    at = special + 1;
  }
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscapedHtml(out, text);
  return out;
}

std::string ScaledDecimal(long long value, int decimals) {
  long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  // The sign is written apart from the digits because a whole part of 0 would lose it: -5 with 2
  // decimals is "-0" and then ".05".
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

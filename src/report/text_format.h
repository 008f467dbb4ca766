// Text the report's pages and files are written with.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace report {

// A name as UTF-8; one whose bytes are no UTF-8 is read as Shift-JIS.
std::string Utf8Name(std::string_view name);
std::string Utf8Path(const std::filesystem::path& path);

// `text` as a JSON string, quotes included; appended to `out`, or made.
void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

// `text` with &, <, >, " and ' written as HTML entities; appended to `out`, or made.
void AppendEscapedHtml(std::string& out, std::string_view text);
std::string EscapeHtml(std::string_view text);

// Each piece appended in turn, without the string a chain of + makes for every piece.
template <typename... Pieces>
void Append(std::string& out, const Pieces&... pieces) {
  (out.append(std::string_view(pieces)), ...);
}

// A number held as an integer in units of 10^-decimals, written with at most that many decimals
// and no trailing zeros, as the program writes its figures: 2340 with 2 decimals is "23.4".
std::string ScaledDecimal(long long value, int decimals);

// `value` rounded to `decimals` places, trailing zeros kept: (2.456, 1) is "2.5".
std::string Fixed(double value, int decimals);

}  // namespace report

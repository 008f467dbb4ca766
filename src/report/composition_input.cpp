#include "report/composition_input.h"

#include <cstddef>

#include "files/composition_format.h"
#include "sjis/sjis.h"

namespace report {
namespace {

// A composition of the most lines the program reads, each a full editor line, is far below this;
// anything larger is a file of another kind.
constexpr std::size_t kMostBytes = 4 * 1024 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kGeta = "\x81\xAC";  // 〓, the usual mark of a missing character

// Control bytes other than tab, the line ends and the end byte belong to no text file; NUL among
// them, so that UTF-16 and binary files are told apart.
bool HasForeignControlBytes(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != 0x1A) return true;
    if (byte == 0x7F) return true;
  }
  return false;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    if (!sjis::DecodeUtf8(bytes, at)) return false;
  }
  return true;
}

bool HasNonAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

bool IsShiftJis(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (sjis::IsLeadByte(byte)) {
      if (at + 1 >= bytes.size()) return false;
      const auto trail = static_cast<unsigned char>(bytes[at + 1]);
      if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
      at += 2;
    } else {
      if (byte == 0x80 || byte == 0xA0 || byte >= 0xFD) return false;
      ++at;
    }
  }
  return true;
}

// UTF-8 to Shift-JIS one character at a time, 〓 for a character without a Shift-JIS form.
std::string Utf8ToShiftJis(std::string_view utf8, int& substituted) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    // The text was checked to be UTF-8, so every sequence decodes.
    const std::string converted = sjis::FromUnicode(sjis::DecodeUtf8(utf8, at).value_or(0));
    if (converted.empty()) {
      text += kGeta;
      ++substituted;
    } else {
      text += converted;
    }
  }
  return text;
}

LineEnds FindLineEnds(std::string_view text) {
  bool crlf = false;
  bool lf = false;
  bool cr = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        crlf = true;
        ++i;
      } else {
        cr = true;
      }
    } else if (text[i] == '\n') {
      lf = true;
    }
  }
  const int kinds = int{crlf} + int{lf} + int{cr};
  if (kinds > 1) return LineEnds::Mixed;
  if (crlf) return LineEnds::CrLf;
  if (lf) return LineEnds::Lf;
  if (cr) return LineEnds::Cr;
  return LineEnds::None;
}

// Every LF that follows no CR becomes CR LF, so that the program's reading rules, which take an
// LF alone as part of the line, see the lines another editor meant.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

bool HasVisibleCharacter(const document::Document& document) {
  for (int line = 1; line <= document.LineCount; ++line) {
    for (const char c : document.TextBuffer[line]) {
      if (c != ' ' && c != '\t') return true;
    }
  }
  return false;
}

}  // namespace

std::variant<LoadedComposition, Refusal> LoadComposition(std::string_view bytes) {
  if (bytes.size() > kMostBytes) return Refusal{"大きすぎます（作文のファイルではないようです）"};
  // The whole file is looked at, also past an end byte, since binary formats hold 0x1A early.
  if (HasForeignControlBytes(bytes)) {
    return Refusal{"文字ではないバイトがあります（文章のファイルではありません）"};
  }
  // Like the program, the text ends at the first end byte.
  if (const std::size_t end = bytes.find('\x1A'); end != std::string_view::npos) {
    bytes = bytes.substr(0, end);
  }
  LoadedComposition loaded;
  const bool marked = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  if (marked) bytes.remove_prefix(kByteOrderMark.size());
  // UTF-8 first: Japanese in UTF-8 often also passes as Shift-JIS byte pairs, while Shift-JIS
  // text almost never passes as UTF-8. Text of ASCII alone is read as the program reads it.
  const bool utf8 = IsUtf8(bytes);
  if (marked) {
    if (!utf8) return Refusal{"UTF-8 の印がありますが、中身が UTF-8 ではありません"};
    loaded.encoding = Encoding::Utf8WithBom;
  } else if (utf8 && HasNonAscii(bytes)) {
    loaded.encoding = Encoding::Utf8;
  } else if (IsShiftJis(bytes)) {
    loaded.encoding = Encoding::ShiftJis;
  } else {
    return Refusal{"Shift-JIS でも UTF-8 でもありません"};
  }
  const std::string text = loaded.encoding == Encoding::ShiftJis
                               ? std::string(bytes)
                               : Utf8ToShiftJis(bytes, loaded.substituted);
  loaded.lineEnds = FindLineEnds(text);
  const files::CompositionLines lines = files::ParseComposition(WithCrLf(text));
  if (lines.textBeyondLast) {
    return Refusal{"998行より長いので、プログラムでは読みきれません"};
  }
  loaded.document = std::make_unique<document::Document>();
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    loaded.document->TextBuffer[i + 1] = lines.lines[i];
  }
  loaded.document->LineCount = static_cast<int>(lines.lines.size()) + 1;
  if (!HasVisibleCharacter(*loaded.document)) return Refusal{"中身がありません"};
  return loaded;
}

namespace {

// In the order of the enumerations: the teacher's word, then the key for other programs.
constexpr std::string_view kEncodingNames[][2] = {
    {"Shift-JIS", "shift_jis"}, {"UTF-8", "utf-8"}, {"UTF-8（BOMつき）", "utf-8-bom"}};
constexpr std::string_view kLineEndsNames[][2] = {{"なし（1行だけ）", "none"},
                                                  {"CR LF", "crlf"},
                                                  {"LF", "lf"},
                                                  {"CR", "cr"},
                                                  {"まざっています", "mixed"}};

}  // namespace

std::string_view EncodingName(Encoding encoding) {
  return kEncodingNames[static_cast<int>(encoding)][0];
}
std::string_view EncodingKey(Encoding encoding) {
  return kEncodingNames[static_cast<int>(encoding)][1];
}
std::string_view LineEndsName(LineEnds lineEnds) {
  return kLineEndsNames[static_cast<int>(lineEnds)][0];
}
std::string_view LineEndsKey(LineEnds lineEnds) {
  return kLineEndsNames[static_cast<int>(lineEnds)][1];
}

}  // namespace report

#include "files/foreign_composition.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "files/composition_format.h"
#include "platform/disk.h"
#include "sjis/sjis.h"

namespace files {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kGeta = "\x81\xAC";  // 〓, the usual mark of a missing character
constexpr std::size_t kMostNamedCharacters = 10;
constexpr std::string_view kNotText =
    "文字ではないバイトがあります（文章のファイルではありません）";

ForeignRefusal Refused(RefusedAs kind, std::string reason) { return {kind, std::move(reason), ""}; }

// Of the control characters a text file holds tabs, form feeds, line ends and the end byte; any
// other (NUL, DEL, escape) marks a picture, a program or a word processor's document.
bool IsForeignControl(char32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r' &&
          c != static_cast<char32_t>(kEndOfFile)) ||
         c == 0x7F;
}

// The file's Shift-JIS text up to its end byte, put together from characters of any encoding
// with the caller's rule for those the program cannot hold.
class ShiftJisText {
 public:
  explicit ShiftJisText(MissingCharacters rule) : rule_(rule) {}

  bool Ended() const { return ended_; }
  void End() { ended_ = true; }
  void AddShiftJis(std::string_view character) { text_ += character; }
  void AddScalar(char32_t scalar) {
    if (scalar == static_cast<char32_t>(kEndOfFile)) {
      End();
      return;
    }
    const std::string bytes = sjis::FromUnicode(scalar);
    if (!bytes.empty()) {
      text_ += bytes;
      return;
    }
    std::string name;
    sjis::AppendUtf8(name, scalar);
    AddMissing(name);
  }
  // `name` tells the missing character in a refusal.
  void AddMissing(const std::string& name) {
    if (rule_ == MissingCharacters::Substitute) {
      text_ += kGeta;
      ++substituted_;
    } else if (missing_.size() <= kMostNamedCharacters &&
               std::find(missing_.begin(), missing_.end(), name) == missing_.end()) {
      missing_.push_back(name);  // one more than are named tells that there are more
    }
  }

  int Substituted() const { return substituted_; }
  const std::vector<std::string>& Missing() const { return missing_; }
  std::string& Text() { return text_; }

 private:
  MissingCharacters rule_;
  std::string text_;
  bool ended_ = false;
  int substituted_ = 0;
  std::vector<std::string> missing_;
};

// How a file's bytes decode: the encoding, or a refusal.
using Decoding = std::variant<TextEncoding, ForeignRefusal>;

// The scalars of UTF-16 `bytes`; nullopt when their number is odd or a surrogate stands alone.
std::optional<std::u32string> DecodeUtf16(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  const auto unitAt = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
  };
  std::u32string scalars;
  scalars.reserve(bytes.size() / 2);
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    const char32_t unit = unitAt(at);
    if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
    if (unit < 0xD800 || unit > 0xDBFF) {
      scalars += unit;
      continue;
    }
    if (at + 2 >= bytes.size()) return std::nullopt;
    const char32_t low = unitAt(at + 2);
    if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
    scalars += 0x10000 + ((unit - 0xD800) << 10 | (low - 0xDC00));
    at += 2;
  }
  return scalars;
}

// The units of `bytes` read as UTF-16 in one byte order that are line ends, and those that are
// other ASCII: in Japanese text they are what puts zero bytes into UTF-16, which Shift-JIS and
// UTF-8 text never hold. Nothing when a unit is a control character no text holds.
struct AsciiUnits {
  int lineEnds = 0;
  int others = 0;
  auto operator<=>(const AsciiUnits&) const = default;
};

std::optional<AsciiUnits> CountAsciiUnits(std::string_view bytes, bool bigEndian) {
  AsciiUnits units;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    if (bytes[at + (bigEndian ? 0 : 1)] != '\0') continue;
    const auto low = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
    if (IsForeignControl(low)) return std::nullopt;
    if (low == '\r' || low == '\n') ++units.lineEnds;
    if (low >= 0x20 && low < 0x7F) ++units.others;
  }
  return units;
}

// The byte order of a file without a mark that is UTF-16 beyond doubt: read in the other order,
// its line ends and ASCII are characters U+0D00, U+2000 and so on, and only characters such as
// U+3000 and 一 (U+4E00) become ASCII. So the order with more line ends, or as many and more
// ASCII, is the file's, when the other finds fewer.
std::optional<bool> UnmarkedUtf16BigEndian(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  const std::optional<AsciiUnits> big = CountAsciiUnits(bytes, true);
  const std::optional<AsciiUnits> little = CountAsciiUnits(bytes, false);
  const AsciiUnits none;
  const AsciiUnits bigUnits = big.value_or(none);
  const AsciiUnits littleUnits = little.value_or(none);
  if (bigUnits == littleUnits) return std::nullopt;  // none in either, or no telling
  return bigUnits > littleUnits;
}

// A UTF-16 file's text, when it is one (by its mark or its zero bytes); nullopt when it is not.
std::optional<Decoding> ReadUtf16(std::string_view bytes, ShiftJisText& text) {
  const bool markedLe = bytes.starts_with("\xFF\xFE");
  const bool markedBe = bytes.starts_with("\xFE\xFF");
  const bool marked = markedLe || markedBe;
  const std::optional<bool> bigEndian =
      marked ? std::optional<bool>(markedBe) : UnmarkedUtf16BigEndian(bytes);
  if (!bigEndian) return std::nullopt;
  const std::optional<std::u32string> scalars = DecodeUtf16(bytes, *bigEndian);
  if (!scalars) {
    if (!marked) return std::nullopt;  // read again as bytes: the zero bytes refuse it
    return Refused(RefusedAs::BrokenMark, "UTF-16 の印がありますが、中身が UTF-16 ではありません");
  }
  // The whole file is looked at, also past an end byte, since binary formats hold 0x1A early.
  if (std::any_of(scalars->begin(), scalars->end(), IsForeignControl)) {
    return Refused(RefusedAs::NotText, std::string(kNotText));
  }
  for (std::size_t at = marked ? 1 : 0; at < scalars->size() && !text.Ended(); ++at) {
    text.AddScalar((*scalars)[at]);
  }
  if (*bigEndian) return marked ? TextEncoding::Utf16BeWithMark : TextEncoding::Utf16Be;
  return marked ? TextEncoding::Utf16LeWithMark : TextEncoding::Utf16Le;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    if (!sjis::DecodeUtf8(bytes, at)) return false;
  }
  return true;
}

bool HasNonAscii(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A Shift-JIS code without a character, as a refusal names it: <85 40>.
std::string CodeName(std::string_view character) {
  char name[16];
  std::snprintf(name, sizeof name, "<%02X %02X>", static_cast<unsigned char>(character[0]),
                static_cast<unsigned char>(character[1]));
  return name;
}

// Shift-JIS text's characters into `text`; false when the bytes are not Shift-JIS at all (a byte
// that starts no character, a lead byte without its trail byte).
bool ReadShiftJis(std::string_view bytes, ShiftJisText& text) {
  std::size_t taken = 0;  // the characters before are in `text`; runs go in whole
  for (std::size_t at = 0; at < bytes.size(); at = sjis::NextChar(bytes, at)) {
    const std::string_view character = sjis::CharAt(bytes, at);
    if (sjis::ToUnicode(character)) continue;
    const bool pair = character.size() == 2 && sjis::IsTrailByte(character[1]);
    if (!pair) return false;
    text.AddShiftJis(bytes.substr(taken, at - taken));
    text.AddMissing(CodeName(character));
    taken = at + 2;
  }
  text.AddShiftJis(bytes.substr(taken));
  return true;
}

// A file of bytes: UTF-8 with a mark, UTF-8 with characters beyond ASCII, or Shift-JIS.
Decoding ReadBytes(std::string_view bytes, ShiftJisText& text) {
  // The whole file is looked at, also past an end byte, since binary formats hold 0x1A early.
  if (std::any_of(bytes.begin(), bytes.end(),
                  [](char c) { return IsForeignControl(static_cast<unsigned char>(c)); })) {
    return Refused(RefusedAs::NotText, std::string(kNotText));
  }
  if (const std::size_t end = bytes.find(kEndOfFile); end != std::string_view::npos) {
    bytes = bytes.substr(0, end);
    text.End();
  }
  const bool marked = bytes.starts_with(kUtf8Mark);
  if (marked) bytes.remove_prefix(kUtf8Mark.size());
  // UTF-8 first: Japanese in UTF-8 often also passes as Shift-JIS byte pairs, while Shift-JIS
  // text almost never passes as UTF-8. Text of ASCII alone reads the same either way.
  const bool utf8 = IsUtf8(bytes);
  if (marked && !utf8) {
    return Refused(RefusedAs::BrokenMark, "UTF-8 の印がありますが、中身が UTF-8 ではありません");
  }
  if (marked || (utf8 && HasNonAscii(bytes))) {
    for (std::size_t at = 0; at < bytes.size();) text.AddScalar(*sjis::DecodeUtf8(bytes, at));
    return marked ? TextEncoding::Utf8WithMark : TextEncoding::Utf8;
  }
  if (!ReadShiftJis(bytes, text)) {
    return Refused(RefusedAs::NoEncoding, "Shift-JIS でも UTF-8 でも UTF-16 でもありません");
  }
  return TextEncoding::ShiftJis;
}

LineEnds FindLineEnds(std::string_view text) {
  bool crlf = false;
  bool lf = false;
  bool cr = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      const bool pair = i + 1 < text.size() && text[i + 1] == '\n';
      (pair ? crlf : cr) = true;
      if (pair) ++i;
    } else if (text[i] == '\n') {
      lf = true;
    }
  }
  if (int{crlf} + int{lf} + int{cr} > 1) return LineEnds::Mixed;
  if (crlf) return LineEnds::CrLf;
  if (lf) return LineEnds::Lf;
  return cr ? LineEnds::Cr : LineEnds::None;
}

// Every LF that follows no CR becomes CR LF, so that the editor's reading, which takes an LF
// alone as part of the line, sees the lines another editor meant.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t lf = std::min(text.find('\n', from), text.size());
    out.append(text.substr(from, lf - from));
    if (lf == text.size()) break;
    if (lf == 0 || text[lf - 1] != '\r') out += '\r';
    out += '\n';
    from = lf + 1;
  }
  return out;
}

std::string MissingNames(const std::vector<std::string>& missing) {
  std::string names;
  for (std::size_t i = 0; i < missing.size() && i < kMostNamedCharacters; ++i) {
    names += (i == 0 ? "" : " ") + missing[i];
  }
  if (missing.size() > kMostNamedCharacters) names += " …";
  return names;
}

bool HasVisibleCharacter(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find_first_not_of(" \t") != std::string::npos;
  });
}

}  // namespace

std::variant<ForeignComposition, ForeignRefusal> ReadForeignComposition(std::string_view bytes,
                                                                        MissingCharacters missing) {
  if (bytes.size() > platform::kLongestFile) {
    return Refused(RefusedAs::TooLarge, std::string(kTooLargeReason));
  }
  ShiftJisText text(missing);
  std::optional<Decoding> decoding = ReadUtf16(bytes, text);
  if (!decoding) decoding = ReadBytes(bytes, text);
  if (auto* refusal = std::get_if<ForeignRefusal>(&*decoding)) return std::move(*refusal);
  if (!text.Missing().empty()) {
    const std::string names = MissingNames(text.Missing());
    return ForeignRefusal{RefusedAs::MissingCharacters, "Shift-JIS にない文字があります: " + names,
                          names};
  }
  ForeignComposition read;
  read.encoding = std::get<TextEncoding>(*decoding);
  read.substituted = text.Substituted();
  read.lineEnds = FindLineEnds(text.Text());
  read.text = WithCrLf(text.Text());
  if (text.Ended()) read.text += kEndOfFile;
  CompositionLines lines = ParseComposition(read.text);
  if (lines.textBeyondLast) {
    return Refused(RefusedAs::TooLong, "998行より長いので、プログラムでは読みきれません");
  }
  if (TooLongToOpen(lines)) {
    return Refused(RefusedAs::TooLong, "長すぎて、プログラムでは読みきれません");
  }
  if (!HasVisibleCharacter(lines.lines)) return Refused(RefusedAs::Empty, "中身がありません");
  read.document = std::make_unique<document::Document>();
  std::move(lines.lines.begin(), lines.lines.end(), read.document->TextBuffer.begin() + 1);
  read.document->LineCount = static_cast<int>(lines.lines.size());
  return read;
}

}  // namespace files

#include "frontends/web/imported_composition.h"

#include <algorithm>
#include <vector>

#include "files/composition_format.h"
#include "platform/input_method_text.h"
#include "sjis/sjis.h"

namespace platform::web {

namespace {

constexpr std::size_t kMostNamedCharacters = 10;

ImportedComposition Refused(std::string line) { return {"", std::move(line)}; }

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte no sequence starts with.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Well-formed UTF-8 holding at least one character beyond ASCII: Shift-JIS text almost never
// is, and pure ASCII is the same in both.
bool IsUtf8BeyondAscii(std::string_view bytes) {
  bool beyondAscii = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[i]));
    if (length == 0 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    beyondAscii = beyondAscii || length > 1;
    i += length;
  }
  return beyondAscii;
}

// A control byte no composition holds: a binary file, not text.
bool IsForeignControl(unsigned char byte) {
  return byte < 0x20 && byte != '\r' && byte != '\n' && byte != '\t' && byte != '\f' &&
         byte != static_cast<unsigned char>(files::kEndOfFile);
}

bool IsReadableShiftJis(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); i = sjis::NextChar(bytes, i)) {
    const std::string_view character = sjis::CharAt(bytes, i);
    if (character.size() == 1 && IsForeignControl(static_cast<unsigned char>(character[0]))) {
      return false;
    }
    if (!sjis::ToUnicode(character)) return false;
  }
  return true;
}

// Shift-JIS with CR LF line ends, or a refusal naming the characters that have no Shift-JIS form.
ImportedComposition FromUtf8Text(std::string_view utf8) {
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  ImportedComposition result;
  std::vector<std::string_view> missing;
  bool afterCr = false;
  for (const std::string_view character : Utf8Characters(utf8)) {
    const bool lf = character == "\n";
    if (character == "\r" || (lf && !afterCr)) {
      result.bytes += "\r\n";
    } else if (!lf) {
      if (const auto bytes = sjis::FromUtf8(character)) {
        result.bytes += *bytes;
      } else if (std::find(missing.begin(), missing.end(), character) == missing.end()) {
        missing.push_back(character);
      }
    }
    afterCr = character == "\r";
  }
  if (missing.empty()) return result;
  std::string line = "このファイルには つかえない もじが あります:";
  for (std::size_t i = 0; i < missing.size() && i < kMostNamedCharacters; ++i) {
    line += " ";
    line += missing[i];
  }
  if (missing.size() > kMostNamedCharacters) line += " …";
  return Refused(line);
}

}  // namespace

ImportedComposition ImportComposition(std::string_view file) {
  if (file.size() > kLargestImportedFile) {
    return Refused("このファイルは ながすぎて よめません。");
  }
  ImportedComposition result;
  if (IsUtf8BeyondAscii(file)) {
    result = FromUtf8Text(file);
    if (!result.refusal.empty()) return result;
  } else if (IsReadableShiftJis(file)) {
    result.bytes = file;
  } else {
    return Refused("さくぶんの ファイルでは ないので よめません。");
  }
  const files::CompositionLines composition = files::ParseComposition(result.bytes);
  if (composition.textBeyondLast) return Refused("このファイルは ながすぎて よめません。");
  if (std::all_of(composition.lines.begin(), composition.lines.end(),
                  [](const std::string& line) { return line.empty(); })) {
    return Refused("このファイルには なにも かいてありません。");
  }
  return result;
}

}  // namespace platform::web

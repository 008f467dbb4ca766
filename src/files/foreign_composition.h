// A composition file made elsewhere (another editor, another system, a child's tablet), read as
// the editor would open it: the one reader of the class report, the manuscript paper and the
// web edition's import, so that what one reads the others read the same way.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "document/document.h"

namespace files {

// The encodings told apart; UTF-16 without a mark only where its zero bytes leave no doubt.
enum class TextEncoding {
  ShiftJis,
  Utf8,
  Utf8WithMark,
  Utf16Le,
  Utf16LeWithMark,
  Utf16Be,
  Utf16BeWithMark,
};

enum class LineEnds { None, CrLf, Lf, Cr, Mixed };

// What becomes of a character the program cannot hold: one without a Shift-JIS form in a
// Unicode file, or a Shift-JIS code no character has.
enum class MissingCharacters {
  Refuse,      // the file is refused, naming them
  Substitute,  // each becomes 〓 and is counted
};

struct ForeignComposition {
  // Shift-JIS lines 1 to LineCount, as many as the file holds.
  std::unique_ptr<document::Document> document;
  // The same lines as the bytes of a file the editor opens to them: Shift-JIS, every line end
  // one the editor reads as such, up to the end byte. A Shift-JIS file with the editor's own
  // line ends is this byte for byte.
  std::string text;
  TextEncoding encoding = TextEncoding::ShiftJis;
  LineEnds lineEnds = LineEnds::None;
  int substituted = 0;  // characters that became 〓
};

// Why a file longer than the editor reads (platform::kLongestFile) is no composition: said alike
// by the tools that refuse such a file unread.
inline constexpr std::string_view kTooLargeReason =
    "大きすぎます（作文のファイルではないようです）";

enum class RefusedAs {
  TooLarge,    // bigger than any file the editor reads
  NotText,     // control bytes no text holds
  NoEncoding,  // neither Shift-JIS, UTF-8 nor UTF-16
  BrokenMark,  // a byte-order mark over text of another encoding
  MissingCharacters,
  TooLong,  // more lines, or a longer paragraph or text, than the editor opens
  Empty,    // nothing but spaces, tabs and line ends
};

struct ForeignRefusal {
  RefusedAs kind;
  std::string reason;  // in Japanese, UTF-8, for the teacher
  // With MissingCharacters: the first few of them, each once, in UTF-8 between spaces ("😀 🍣",
  // a Shift-JIS code without a character as <85 40>), " …" after them when there are more.
  std::string missing;
};

std::variant<ForeignComposition, ForeignRefusal> ReadForeignComposition(std::string_view bytes,
                                                                        MissingCharacters missing);

}  // namespace files

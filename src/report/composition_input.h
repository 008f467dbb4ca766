// A composition file's bytes as the class report reads them: Shift-JIS as the program writes it,
// or UTF-8 with or without a byte-order mark as other editors write it, with CR LF, LF or CR
// line ends. What was found is kept, so that the report can say it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "document/document.h"

namespace report {

enum class Encoding { ShiftJis, Utf8, Utf8WithBom };
enum class LineEnds { None, CrLf, Lf, Cr, Mixed };

struct LoadedComposition {
  std::unique_ptr<document::Document>
      document;  // lines 1 to n of the file, LineCount n + 1 as the program
  Encoding encoding = Encoding::ShiftJis;
  LineEnds lineEnds = LineEnds::None;
  int substituted = 0;  // UTF-8 characters with no Shift-JIS form, shown as 〓
};

// Why a file is no composition, in Japanese for the teacher.
struct Refusal {
  std::string reason;
};

std::variant<LoadedComposition, Refusal> LoadComposition(std::string_view bytes);

// "Shift-JIS", "UTF-8", "UTF-8（BOMつき）"; "CR LF", "LF", "CR", "まざっています", "なし".
std::string_view EncodingName(Encoding encoding);
std::string_view LineEndsName(LineEnds lineEnds);
// "shift_jis", "utf-8", "utf-8-bom"; "crlf", "lf", "cr", "mixed", "none": for other programs.
std::string_view EncodingKey(Encoding encoding);
std::string_view LineEndsKey(LineEnds lineEnds);

}  // namespace report

// A composition file's bytes as the class report reads them: as every program of the system reads
// a file from elsewhere, with each character Shift-JIS lacks shown as 〓. What was found is kept,
// so that the report can say it.
#pragma once

#include <string_view>
#include <variant>

#include "files/foreign_composition.h"

namespace report {

using Encoding = files::TextEncoding;
using LineEnds = files::LineEnds;
using LoadedComposition = files::ForeignComposition;
using Refusal = files::ForeignRefusal;

// The document's LineCount is the file's lines and one, as the editor opens it: the analyses
// count the empty paragraph after the text as the editor's do.
std::variant<LoadedComposition, Refusal> LoadComposition(std::string_view bytes);

// "Shift-JIS", "UTF-8", "UTF-8（BOMつき）", "UTF-16LE"…; "CR LF", "LF", "CR", "まざっています",
// "なし".
std::string_view EncodingName(Encoding encoding);
std::string_view LineEndsName(LineEnds lineEnds);
// "shift_jis", "utf-8", "utf-8-bom", "utf-16le"…; "crlf", "lf", "cr", "mixed", "none": for other
// programs.
std::string_view EncodingKey(Encoding encoding);
std::string_view LineEndsKey(LineEnds lineEnds);

}  // namespace report

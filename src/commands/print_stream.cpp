#include "commands/print_stream.h"

#include <algorithm>
#include <string_view>

#include "editor/window_lines.h"

namespace commands {

std::string PrintStream(const document::Document& document, int lineWidth, int linesPerPage) {
  std::string stream;
  int pageLine = 1;
  for (int slot = 1; slot <= std::min(document.LineCount, document::kLastSlot); ++slot) {
    std::string_view rest = document.TextBuffer[slot];
    // ⌊bytes ÷ width + 0.999⌋ printed lines are tried, in whole numbers. A line that takes one
    // byte more than the width can leave nothing for the last try, which then prints nothing.
    const std::size_t width = static_cast<std::size_t>(lineWidth);
    const std::size_t tries = (1000 * rest.size() + 999 * width) / (1000 * width);
    for (std::size_t attempt = 0; attempt < tries && !rest.empty(); ++attempt) {
      // A printed line is cut as a window line is.
      const std::size_t length = editor::PieceLength(rest, lineWidth);
      stream += rest.substr(0, length);
      stream += "\r\n";
      rest.remove_prefix(length);
      if (++pageLine == linesPerPage) {
        stream += "\f\r\n";
        pageLine = 1;
      }
    }
  }
  stream += "\n\r\n";
  return stream;
}

}  // namespace commands

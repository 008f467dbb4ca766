// The composition file format: one line per paragraph, CR LF after every line, the end byte
// 0x1A after the last one.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"

namespace files {

inline constexpr char kEndOfFile = '\x1a';
inline constexpr std::size_t kMostLinesRead = 998;

// The bytes of a file holding `lines`.
std::string FormatComposition(std::span<const std::string> lines);

struct CompositionLines {
  std::vector<std::string> lines;  // at most kMostLinesRead
  bool textBeyondLast = false;     // a line after those holds text
  // Bytes the reading dropped (NULs, text past the last line read, anything after an end byte
  // before the end): a save of the lines would not give them back. Empty lines past the last
  // one read are left out without it.
  bool bytesLeftOut = false;
};

// Reads a file's bytes: a CR ends a line and takes one LF after it with it; an LF after no CR
// stays in the line, and so does a CR right after such an LF; NUL bytes are dropped; the first
// 0x1A or the end of the bytes ends the file, and the last line needs no line end.
CompositionLines ParseComposition(std::string_view bytes);

// True when the program refuses to open a file read as `read`: text past the last line it
// reads, a paragraph or a whole text longer than the editor lets them grow.
bool TooLongToOpen(const CompositionLines& read);

// Writes any lines to the disk as a composition file. The disk's code: 0 when written.
int WriteCompositionFile(platform::Disk& disk, std::string_view name,
                         std::span<const std::string> lines,
                         platform::WriteMode mode = platform::WriteMode::kReplace);

}  // namespace files

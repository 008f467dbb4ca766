#include "files/composition_format.h"

#include "document/document.h"

namespace files {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kNul = '\0';
// The next byte at or after `from` that the reading rules look at (NUL, LF, CR, the end byte).
std::size_t NextSpecialByte(std::string_view bytes, std::size_t from) {
  for (std::size_t i = from; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte <= 0x1a && (byte == 0 || byte == '\n' || byte == '\r' || byte == 0x1a)) return i;
  }
  return bytes.size();
}

}  // namespace

std::string FormatComposition(std::span<const std::string> lines) {
  std::size_t size = 1;
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  bytes += kEndOfFile;
  return bytes;
}

CompositionLines ParseComposition(std::string_view bytes) {
  CompositionLines result;
  std::string line;
  bool lineStarted = false;
  bool afterLoneLineFeed = false;
  std::size_t linesSeen = 0;
  const auto endLine = [&] {
    if (linesSeen < kMostLinesRead) {
      result.lines.push_back(std::move(line));
    } else if (!line.empty()) {
      // Empty lines past the last one are what every open and save adds at the end; only text
      // there is lost by leaving it out.
      result.bytesLeftOut = true;
      result.textBeyondLast = true;
    }
    ++linesSeen;
    line.clear();
    lineStarted = false;
    afterLoneLineFeed = false;
  };
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t plainEnd = NextSpecialByte(bytes, i);
    if (plainEnd > i) {
      line.append(bytes.substr(i, plainEnd - i));
      lineStarted = true;
      afterLoneLineFeed = false;
      i = plainEnd;
      continue;
    }
    const char byte = bytes[i++];
    if (byte == kEndOfFile) {
      if (i < bytes.size()) result.bytesLeftOut = true;
      break;
    }
    if (byte == kNul) {  // dropped as if it were not there: it begins no line
      result.bytesLeftOut = true;
      continue;
    }
    lineStarted = true;
    if (byte == kLineFeed) {
      line += byte;
      afterLoneLineFeed = true;
    } else if (afterLoneLineFeed) {  // a CR right after a lone LF stays in the line
      line += byte;
      afterLoneLineFeed = false;
    } else {
      endLine();
      for (; i < bytes.size() && bytes[i] == kNul; ++i) result.bytesLeftOut = true;
      if (i < bytes.size() && bytes[i] == kLineFeed) ++i;
    }
  }
  if (lineStarted) endLine();
  return result;
}

int WriteCompositionFile(platform::Disk& disk, std::string_view name,
                         std::span<const std::string> lines, platform::WriteMode mode) {
  return disk.WriteFile(name, FormatComposition(lines), mode);
}

bool TooLongToOpen(const CompositionLines& read) {
  if (read.textBeyondLast) return true;
  std::size_t total = 0;
  for (const auto& line : read.lines) {
    if (line.size() > document::kLongestParagraph) return true;
    total += line.size();
  }
  return total > document::kLongestDocument;
}

}  // namespace files

#include "frontends/replay/snapshot.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "frontends/replay/png.h"
#include "screen/rasterise.h"
#include "sjis/sjis.h"

namespace platform {

namespace {

using Kind = screen::TextCell::Kind;

std::string_view CellBytes(const screen::TextCell& cell) {
  return {reinterpret_cast<const char*>(cell.bytes), cell.kind == Kind::Half ? 1u : 2u};
}

// Control bytes have no glyph: the cell shows as blank as an empty one.
bool IsControlByte(const screen::TextCell& cell) {
  return cell.kind == Kind::Half && (cell.bytes[0] < 0x20 || cell.bytes[0] == 0x7F);
}

// An empty cell, a space of either width, or a control byte.
bool ShowsNothing(const screen::TextCell& cell) {
  if (cell.kind == Kind::Empty || IsControlByte(cell)) return true;
  if (cell.kind == Kind::Half) return cell.bytes[0] == ' ';
  return cell.bytes[0] == 0x81 && cell.bytes[1] == 0x40;  // "　"
}

// A snapshot of an earlier run is removed, not truncated: closing a file truncated from data
// makes ext4 flush the new data to the disk at once, milliseconds a file.
void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::error_code absent;
  std::filesystem::remove(path, absent);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::string SnapshotText(const screen::Screen& screen) {
  std::string text;
  for (int row = 1; row <= screen::kRows; ++row) {
    std::string line;
    for (int column = 1; column <= screen::kColumns; ++column) {
      const screen::TextCell& cell = screen.Cell(row, column);
      // The right half of a full-width character was written with its left half.
      const bool rightOfItsLeft = cell.kind == Kind::FullRight && column > 1 &&
                                  screen.Cell(row, column - 1).kind == Kind::FullLeft;
      if (rightOfItsLeft) continue;
      const bool blank = cell.kind == Kind::Empty || IsControlByte(cell);
      line += blank ? std::string(" ") : sjis::ToUtf8(CellBytes(cell));
    }
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

std::string SnapshotColours(const screen::Screen& screen) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuv";
  std::string text;
  for (int row = 1; row <= screen::kRows; ++row) {
    for (int column = 1; column <= screen::kColumns; ++column) {
      const screen::TextCell& cell = screen.Cell(row, column);
      text += ShowsNothing(cell) ? '.' : kDigits[cell.colour & 31];
    }
    text += '\n';
  }
  return text;
}

std::string SnapshotPicture(const screen::Screen& screen) {
  std::vector<std::uint32_t> rgba(screen::kWidth * screen::kHeight);
  screen::Rasterise(screen, true, rgba);
  return EncodePng(screen::kWidth, screen::kHeight, rgba);
}

void WriteSnapshot(const screen::Screen& screen, const std::filesystem::path& directory,
                   std::string_view name) {
  const std::string base(name);
  WriteFile(directory / (base + ".txt"), SnapshotText(screen));
  WriteFile(directory / (base + ".attr"), SnapshotColours(screen));
  WriteFile(directory / (base + ".png"), SnapshotPicture(screen));
}

}  // namespace platform

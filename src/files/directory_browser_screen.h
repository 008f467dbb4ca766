// The directory browser: the listing of a pattern, the marker moved through it page by page,
// directories entered and left, a file picked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "program/program.h"
#include "screen/text_at.h"

namespace files {

// The browser's column at the left of the screen: the pattern, below it the names with the
// marker before them, kListRows at a time.
inline constexpr screen::Place kPatternPlace{2, 5};
inline constexpr int kListTopRow = 4;
inline constexpr int kListRows = 12;  // rows 4 to 15
inline constexpr int kListNameColumn = 5;
inline constexpr int kListMarkerColumn = 3;
inline constexpr int kListWidth = 17;  // the columns blanked with the list
inline constexpr int kMostEntries = 149;
inline constexpr int kEntryRoom = 163;  // names past the last entry are empty

struct DirectoryListing {
  std::array<std::string, kEntryRoom> names;
  std::array<int, kEntryRoom> attributes{};
  int count = 0;
};

// The entries matching `pattern`, hidden and system entries and volume labels left out. When
// nothing matches and an existing file is wanted, asks whether it is a new one ("y" sets
// `existingFile` to 0).
void ListMatchingFiles(program::Program& program, std::string_view pattern,
                       DirectoryListing& listing, int& existingFile);

// One step of the directory search: `step` 0 finds the first match, any other the next. Returns
// the entry's name and sets `attribute`, adding 1 to `step`; "" with both 0 at the end. A
// missing disk goes to the run-time error handler.
std::string FindFile(program::Program& program, std::string_view pattern, int& attribute,
                     platform::SearchRecord& record, int& step);

// Reads keys until a directory is entered (`browseFlag` 1, the new pattern in `directoryPart`),
// a file is picked (`browseFlag` 0, its full name in `directoryPart`) or Esc is pressed
// (`browseFlag` 0, `directoryPart` "").
void BrowserKeyLoop(program::Program& program, std::string& directoryPart,
                    const DirectoryListing& listing, int& selection, int& browseFlag);

// Up on the list's top row: the previous page with the marker on its last row.
void PageListUp(program::Program& program, const DirectoryListing& listing, int& selection);
// Down on the list's bottom row: the next page with the marker on its first row.
void PageListDown(program::Program& program, const DirectoryListing& listing, int& selection);

}  // namespace files

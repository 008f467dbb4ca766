// The directory browser: the listing of a pattern, the marker moved through it page by page,
// directories entered and left, a file picked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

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
// `existingFile` to 0), unless the run-time error handler has just told of an error: before
// this listing (`afterError`) or in its own search (a missing disk).
DirectoryListing ListMatchingFiles(program::Program& program, std::string_view pattern,
                                   int& existingFile, bool afterError);

// How the directory search ended: no further match (also when the directory does not exist), or
// a missing disk, which the run-time error handler has told.
enum class SearchEnd { kNoMoreMatches, kNoDisk };
// What one step of the directory search found: the entry, or the end of the search.
using FoundFile = std::variant<platform::DirectoryEntry, SearchEnd>;

// One step of the directory search: the first match when `first`, else the next one.
FoundFile FindFile(program::Program& program, std::string_view pattern,
                   platform::SearchRecord& record, bool first);

// How a browsing step ended.
enum class Browsed {
  kEnteredDirectory,  // `directoryPart` holds the new pattern
  kPicked,            // `directoryPart` holds the picked file's full name
  kLeft,              // Esc: `directoryPart` is ""
};

// Reads keys until a directory is entered, a file is picked or Esc is pressed.
Browsed BrowserKeyLoop(program::Program& program, std::string& directoryPart,
                       const DirectoryListing& listing, int& selection);

// Up on the list's top row: the previous page with the marker on its last row.
void PageListUp(program::Program& program, const DirectoryListing& listing, int& selection);
// Down on the list's bottom row: the next page with the marker on its first row.
void PageListDown(program::Program& program, const DirectoryListing& listing, int& selection);

}  // namespace files

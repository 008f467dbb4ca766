/*
 * Searches the disk for a pattern, collects the entries that may be shown, and turns keys into
 * marker moves, page turns or a choice. BrowseFiles first calls ListMatchingFiles, draws the first
 * page with its marker, then hands the listing to BrowserKeyLoop. The position lives in two
 * places: `selection` indexes the listing, while the marker's row is read back from the cursor, so
 * both must change together and the marker must be written last. Pages start at multiples of 12:
 * index 14 stands on row 6. The result travels in `directoryPart`, which comes in as a directory
 * and goes out as a new pattern, a full name or "".
 */
#include "files/directory_browser_screen.h"

#include <optional>

#include "files/dialogue_places.h"
#include "files/file_names.h"
#include "files/run_time_error.h"
#include "platform/key_codes.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "sjis/sjis.h"

namespace files {

namespace {

constexpr int kTopRow = kListTopRow;
// 4 + 12 - 1 = 15, the last row that holds a name.
constexpr int kBottomRow = kTopRow + kListRows - 1;
constexpr int kNameColumn = kListNameColumn;
constexpr int kMarkerColumn = kListMarkerColumn;
// The listing's notices on row 10, blanked from here when the browser is left.
constexpr screen::Place kListingNotices{10, 22};
constexpr screen::Place kTooManyFilesPlace{10, 25};
constexpr screen::Place kBottomLine{19, 1};

constexpr std::string_view kNoSuchFile = "そういう作文ファイルはありません。";
constexpr std::string_view kNewFileQuestion = "あたらしい作文ファイルですか？ (y/n)";
constexpr std::string_view kTooManyFiles = "D(^_^)D ファイルが多すぎてぜんぶは読めません．";

// The line end leaves the cursor one row below the marker, and MarkerRow counts on that. Anything
// written after it with a line end on another row would make the next Up or Down start from the
// wrong row.
void WriteMarker(screen::Screen& screen, int row) {
  screen::WriteAt(screen, row, kMarkerColumn, screen::kMenuMarker, true);
}

bool IsDirectory(int attribute) { return (attribute & platform::kDirectory) != 0; }

constexpr int kUnlistedBits = platform::kHidden | platform::kSystem | platform::kVolumeLabel;

// Plain and read-only entries, files or directories, with or without the archive bit.
bool IsListed(int attribute) { return (attribute & kUnlistedBits) == 0; }

// The row under the marker: the marker is written with a line end.
int MarkerRow(const screen::Screen& screen) { return screen.Row() - 1; }

// An index outside the room gives an empty name, so a page can be drawn without checking each row.
// The empty string is static because a reference to it is returned.
const std::string& EntryName(const DirectoryListing& listing, int index) {
  static const std::string kNone;
  return index >= 0 && index < kEntryRoom ? listing.names[static_cast<std::size_t>(index)] : kNone;
}

// Enter on the marked entry: a directory is entered (".", and ".." at the top of the drive,
// stay where they are), a plain or read-only file is picked. nullopt while the browsing goes on.
std::optional<Browsed> OpenEntry(const DirectoryListing& listing, int selection,
                                 std::string& directoryPart) {
  // `selection` must be below the listing's count: the attribute is read without the range check
  // that EntryName makes.
  const int attribute = listing.attributes[static_cast<std::size_t>(selection)];
  const std::string& entry = EntryName(listing, selection);
  if (IsDirectory(attribute)) {
    if (entry == ".") return std::nullopt;
    if (entry == "..") {
      // The search starts before the closing backslash, so it finds the one that ends the parent:
      // "a:\SUB\" is searched below index 6, the cut is 2, and the new pattern is "a:\*.*". For
      // "a:\" nothing is left to find, which is how the top of the drive is recognised.
      const std::size_t cut = directoryPart.empty()
                                  ? std::string::npos
                                  : LastBackslashBefore(directoryPart, directoryPart.size() - 1);
      if (cut == std::string::npos) return std::nullopt;
      directoryPart = directoryPart.substr(0, cut + 1) + "*.*";
    } else {
      // `directoryPart` still ends with its backslash here, so the name can be appended directly:
      // "a:\" and "SUB" give "a:\SUB\*.*".
      directoryPart += entry + "\\*.*";
    }
    return Browsed::kEnteredDirectory;
  }
  if (!IsListed(attribute)) return std::nullopt;
  directoryPart += entry;
  return Browsed::kPicked;
}

// Esc: the list, the pattern and the messages are blanked and nothing is chosen.
void LeaveBrowser(screen::Screen& screen, std::string& directoryPart) {
  for (int row = kTopRow; row <= kBottomRow; ++row) {
    screen::WriteAt(screen, row, 1, std::string(kListWidth, ' '), true);
  }
  // The cleared string goes back to the caller, but it is the kLeft result that tells BrowseFiles
  // nothing was chosen.
  directoryPart.clear();
  screen::WriteAt(screen, kListingNotices, std::string(50, ' '), false);
  // Without a line end: one on row 19 would scroll the pattern and the name box up.
  screen::WriteAt(screen, kBottomLine, std::string(52, ' '), false);
  screen::WriteAt(screen, kPatternPlace, std::string(75, ' '), false);
}

// On the top row the marker cannot rise, so the page turns instead, and PageListUp changes
// `selection` itself. Elsewhere the old marker is blanked before the new one is written, which
// leaves the cursor below the new marker.
void MoveMarkerUp(program::Program& program, const DirectoryListing& listing, int& selection) {
  const int row = MarkerRow(program.screen);
  if (row == kTopRow) {
    PageListUp(program, listing, selection);
  } else if (row > kTopRow) {
    --selection;
    screen::WriteAt(program.screen, row, 1, "    ", true);
    WriteMarker(program.screen, row - 1);
  }
}

void MoveMarkerDown(program::Program& program, const DirectoryListing& listing, int& selection) {
  const int row = MarkerRow(program.screen);
  // True on the last entry, also on a page that is not full, so the marker cannot step onto a
  // blank row. With one entry, 0 > -1 rings the bell at once.
  if (selection > listing.count - 2) {
    program.screen.Bell();
  } else if (row >= kBottomRow) {
    PageListDown(program, listing, selection);
  } else {
    ++selection;
    screen::WriteAt(program.screen, row, 1, "    ", true);
    WriteMarker(program.screen, row + 1);
  }
}

}  // namespace

FoundFile FindFile(program::Program& program, std::string_view pattern,
                   platform::SearchRecord& record, bool first) {
  // The search pattern ends at a NUL byte, as the disk reads it.
  pattern = pattern.substr(0, pattern.find('\0'));
  // `pattern` counts only for the first step. Later steps go on from what the search left in
  // `record`, so the same record must be passed until the search ends.
  const int code = first ? program.disk.FindFirst(pattern, record) : program.disk.FindNext(record);
  if (code == platform::kDiskOk) return record.found;
  // No further match, or no such directory: the search just ends. A missing disk is told.
  if (code != platform::kDiskNotReady) return SearchEnd::kNoMoreMatches;
  // Returns only while an error handler is armed; otherwise it throws ProgramEnded and the search
  // never reports its end.
  ReportPlatformError(program, code);
  return SearchEnd::kNoDisk;
}

DirectoryListing ListMatchingFiles(program::Program& program, std::string_view pattern,
                                   int& existingFile, bool afterError) {
  screen::Screen& screen = program.screen;
  DirectoryListing listing;
  platform::SearchRecord record;
  FoundFile found = FindFile(program, pattern, record, true);
  // Points into `found`, so it may be used only before the loop below assigns the next result.
  const SearchEnd* const end = std::get_if<SearchEnd>(&found);
  // A search that failed on a missing disk does not show that the name is new, so the question is
  // skipped then.
  const bool errorTold = afterError || (end != nullptr && *end == SearchEnd::kNoDisk);
  if (end != nullptr && existingFile == 1 && !errorTold) {
    screen::WriteMessageAt(screen, kNoSuchFilePlace, kNoSuchFile, true);
    screen::WriteMessageAt(screen, kNewFileQuestionPlace, kNewFileQuestion, true);
    const std::string answer = screen::WaitForKey(screen, program.keyboard);
    // Any other key leaves `existingFile` at 1. The empty listing then makes BrowseFiles return
    // nullopt, and EnterFileName asks for a name again.
    if (answer == "Y" || answer == "y") existingFile = 0;
    return listing;
  }
  // Wipes the row where the error handler or the new-file question may have left its text.
  screen::WriteAt(screen, kMessagePlace, std::string(60, ' '), false);
  int n = 0;
  // A disk that goes missing midway ends the loop too, and the names read so far stay listed.
  for (; const auto* entry = std::get_if<platform::DirectoryEntry>(&found);
       found = FindFile(program, pattern, record, false)) {
    if (IsListed(entry->attribute)) {
      listing.attributes[static_cast<std::size_t>(n)] = entry->attribute;
      listing.names[static_cast<std::size_t>(n)] = entry->name;
      // Stopping at kMostEntries keeps `n` within the arrays, which have room for kEntryRoom
      // entries.
      if (++n == kMostEntries) {
        screen::WriteMessageAt(screen, kTooManyFilesPlace, kTooManyFiles, true);
        break;
      }
    }
  }
  listing.count = n;
  return listing;
}

void PageListUp(program::Program& program, const DirectoryListing& listing, int& selection) {
  screen::Screen& screen = program.screen;
  if (selection == 0) {
    screen.Bell();
    return;
  }
  // A first page has nothing before it; going on would ask for names at negative indexes.
  if (selection <= kListRows - 1) return;
  screen::WriteAt(screen, kTopRow, kMarkerColumn, "  ", true);
  --selection;
  // `selection` is now the last entry of the previous page, and the rows count up to it: coming
  // from 12 it is 11, so rows 4 to 15 show entries 0 to 11. Each row is blanked first, or a short
  // name would keep the tail of a longer one.
  for (int j = 0; j < kListRows; ++j) {
    screen::WriteAt(screen, kTopRow + j, kNameColumn, std::string(12, ' '), true);
    screen::WriteAt(screen, kTopRow + j, kNameColumn,
                    EntryName(listing, selection - (kListRows - 1) + j), true);
  }
  WriteMarker(screen, kBottomRow);
}

void PageListDown(program::Program& program, const DirectoryListing& listing, int& selection) {
  screen::Screen& screen = program.screen;
  const int last = listing.count - 1;
  if (selection >= last) {
    screen.Bell();
    return;
  }
  // Four blanks from column 3 also wipe the first two columns of the name on this row; the loop
  // below rewrites or blanks that name.
  screen::WriteAt(screen, kBottomRow, kMarkerColumn, "    ", true);
  ++selection;
  for (int j = 0; j < kListRows; ++j) {
    screen::WriteAt(screen, kTopRow + j, kNameColumn, std::string(13, ' '), true);
    screen::WriteAt(screen, kTopRow + j, kNameColumn, EntryName(listing, selection + j), true);
    // The last page may be short: with 14 entries, 12 and 13 go on rows 4 and 5, and rows 6 to 15
    // are blanked so that no names of the page before remain.
    if (selection + j == last) {
      for (int row = kTopRow + j + 1; row <= kBottomRow; ++row) {
        screen::WriteAt(screen, row, kNameColumn, std::string(13, ' '), true);
      }
      break;
    }
  }
  WriteMarker(screen, kTopRow);
}

// Needs a listing that is not empty and a marker just written for `selection`, with the cursor
// still below it.
Browsed BrowserKeyLoop(program::Program& program, std::string& directoryPart,
                       const DirectoryListing& listing, int& selection) {
  screen::ExpectKeys(program.screen, program.keyboard);
  for (;;) {
    const std::string key = program.keyboard.ReadKey();
    // back() on an empty string is undefined, so an empty read must be skipped before the switch.
    if (key.empty()) continue;
    switch (key.back()) {
      case platform::LastKeyByte(platform::Key::Enter):
        // No value means the entry leads nowhere, such as "." or ".." at the top of the drive, and
        // the loop waits for another key.
        if (const auto opened = OpenEntry(listing, selection, directoryPart)) return *opened;
        break;
      case platform::LastKeyByte(platform::Key::Escape):
        LeaveBrowser(program.screen, directoryPart);
        return Browsed::kLeft;
      case platform::LastKeyByte(platform::Key::Up):
        MoveMarkerUp(program, listing, selection);
        break;
      case platform::LastKeyByte(platform::Key::Down):
        MoveMarkerDown(program, listing, selection);
        break;
      default:
        break;
    }
  }
}

}  // namespace files

#include "genko/manuscript_layout.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "genko/character_kinds.h"
#include "sjis/sjis.h"

namespace genko {

namespace {

constexpr std::size_t kTitleMostCharacters = 17;
// The class and name end one square above the bottom of their line.
constexpr int kNameLastSquare = kSquaresPerLine - 2;

// What a unit's place in a line depends on.
enum class Role : std::uint8_t {
  kOrdinary,
  kSpace,        // an empty square
  kClosing,      // never starts a line
  kOpening,      // never ends a line
  kPairStart,    // the first of …… or ――, which stay on one line
  kExclamation,  // ！ or ？, an empty square after it inside a line
  kSmall,        // small kana; starts a line only when the settings allow
};

// What one square receives: characters [begin, begin + length) of the paragraph, the first
// textLength of them its text and the rest marks hanging with it.
struct Unit {
  std::uint32_t begin;
  std::uint8_t textLength;
  std::uint8_t length;
  Form form;
  Role role;
};

std::u32string Decoded(std::string_view text) {
  std::u32string characters = sjis::ToUtf32(text);
  // A form feed (a page break for the printer) or another control byte takes no square.
  characters.erase(std::remove_if(characters.begin(), characters.end(),
                                  [](char32_t code) { return code < U' ' && code != U'\t'; }),
                   characters.end());
  return characters;
}

// The characters without the child's spaces at the start (and, for a title or name, the end).
std::u32string_view Trimmed(std::u32string_view characters, bool atEnd) {
  while (!characters.empty() && Is(characters.front(), kSpace)) characters.remove_prefix(1);
  while (atEnd && !characters.empty() && Is(characters.back(), kSpace)) {
    characters.remove_suffix(1);
  }
  return characters;
}

Form FormOf(std::uint16_t kinds) {
  if (kinds & kCorner) return Form::kCorner;
  if (kinds & kSmallKana) return Form::kSmall;
  if (kinds & kTurns) return Form::kTurned;
  return Form::kUpright;
}

Role RoleOf(std::u32string_view characters, std::size_t index, std::uint16_t kinds) {
  if (kinds & kSpace) return Role::kSpace;
  if (kinds & kClosing) return Role::kClosing;
  if (kinds & kOpening) return Role::kOpening;
  if (kinds & kExclamation) return Role::kExclamation;
  if (kinds & kSmallKana) return Role::kSmall;
  if (kinds & kPaired) {
    const char32_t code = characters[index];
    const bool pairFollows = index + 1 < characters.size() && characters[index + 1] == code;
    const bool pairPrecedes = index > 0 && characters[index - 1] == code;
    if (pairFollows && !pairPrecedes) return Role::kPairStart;
  }
  return Role::kOrdinary;
}

// One unit per square: two half-width digits or letters share one, and closing brackets right
// after 、 or 。 share theirs.
std::vector<Unit> UnitsOf(std::u32string_view characters) {
  std::vector<Unit> units;
  units.reserve(characters.size());
  std::vector<std::uint16_t> kindsOf(characters.size() + 1);
  for (std::size_t index = 0; index < characters.size(); ++index) {
    kindsOf[index] = KindsOf(characters[index]);
  }
  const auto kindsAt = [&](std::size_t index) { return kindsOf[index]; };
  for (std::size_t index = 0; index < characters.size(); ++index) {
    const std::uint16_t kinds = kindsAt(index);
    if (kinds == 0) {  // most characters: one to a square, upright, anywhere in a line
      units.push_back({static_cast<std::uint32_t>(index), 1, 1, Form::kUpright, Role::kOrdinary});
      continue;
    }
    Unit unit{static_cast<std::uint32_t>(index), 1, 1, FormOf(kinds),
              RoleOf(characters, index, kinds)};
    const auto closingBracketFollows = [&] {
      const std::uint16_t next = kindsAt(index + 1);
      return (next & kClosing) && !(next & kCorner);
    };
    if (unit.role == Role::kSpace) {
      unit.textLength = unit.length = 0;
    } else if ((kinds & kAlphanumeric) && (kindsAt(index + 1) & kAlphanumeric)) {
      unit.textLength = unit.length = 2;
      unit.form = Form::kSideBySide;
      ++index;
    } else if (kinds & kCorner) {
      while (closingBracketFollows() && unit.length <= kMostHangingMarks) {
        ++unit.length;
        ++index;
      }
    }
    units.push_back(unit);
  }
  return units;
}

// Runs of spaces in a title or name become one empty square.
std::vector<Unit> WithSingleSpaces(std::vector<Unit> units) {
  std::vector<Unit> single;
  for (const Unit& unit : units) {
    if (unit.role == Role::kSpace && !single.empty() && single.back().role == Role::kSpace) {
      continue;
    }
    single.push_back(unit);
  }
  return single;
}

bool EndsNoSentence(std::u32string_view characters) {
  for (const char32_t code : characters) {
    if (Is(code, kSentenceEnd)) return false;
  }
  return true;
}

bool IsTitle(std::u32string_view characters) {
  return !characters.empty() && characters.size() <= kTitleMostCharacters &&
         EndsNoSentence(characters);
}

bool IsName(std::u32string_view characters, std::size_t squares) {
  return !characters.empty() && squares <= kNameLastSquare + 1 && EndsNoSentence(characters);
}

// No empty square after ！ or ？ before these.
bool FollowsExclamationClosely(const Unit& next) {
  return next.role == Role::kClosing || next.role == Role::kExclamation ||
         next.role == Role::kSpace;
}

bool IsIndented(std::u32string_view characters, const Settings& settings) {
  const bool conversation = characters.front() == U'「' || characters.front() == U'『';
  return !conversation || settings.indentOpeningBracket;
}

// Where the sheets are made, one after another: nothing is written back into an earlier line
// than the current one, so a sheet is done when the next one is asked for.
using NewSheet = std::function<Sheet&()>;

// Writes units into squares, line after line, sheet after sheet.
class SheetWriter {
 public:
  SheetWriter(const NewSheet& newSheet, const Settings& settings)
      : newSheet_(newSheet), settings_(settings) {}

  void StartLine() {
    if (lines_ % kLinesPerSheet == 0) sheet_ = &newSheet_();
    line_ = &sheet_->lines[static_cast<std::size_t>(lines_ % kLinesPerSheet)];
    ++lines_;
    square_ = 0;
  }

  // At least one sheet, an empty one when nothing was written.
  void End() {
    if (sheet_ == nullptr) newSheet_();
  }

  void PutAt(int square, std::u32string_view characters, const Unit& unit) {
    square_ = square;
    Put(characters, unit);
  }

  void WriteParagraph(std::u32string_view characters, const std::vector<Unit>& units,
                      int firstSquare) {
    StartLine();
    square_ = firstSquare;
    for (std::size_t index = 0; index < units.size(); ++index) {
      const Unit& unit = units[index];
      if (square_ == kSquaresPerLine) {
        const bool mayHang = unit.role == Role::kClosing ||
                             (unit.role == Role::kSmall && !settings_.smallKanaStartLine);
        if (mayHang && Hang(characters, unit)) continue;
        StartLine();
      }
      if ((unit.role == Role::kOpening || unit.role == Role::kPairStart) &&
          square_ == kSquaresPerLine - 1) {
        StartLine();
      }
      Put(characters, unit);
      if (unit.role == Role::kExclamation && index + 1 < units.size() &&
          !FollowsExclamationClosely(units[index + 1]) && square_ < kSquaresPerLine) {
        ++square_;
      }
    }
  }

 private:
  void Put(std::u32string_view characters, const Unit& unit) {
    Square& square = line_->squares[static_cast<std::size_t>(square_)];
    const std::size_t textEnd = unit.begin + unit.textLength;
    for (std::size_t index = unit.begin; index < textEnd; ++index) {
      square.text.Append(characters[index]);
    }
    for (std::size_t index = textEnd; index < unit.begin + unit.length; ++index) {
      square.hanging.Append(characters[index]);
    }
    square.form = unit.form;
    ++square_;
  }

  // A mark that would start the next line stays with the last square of this one, when there
  // is room for it there.
  bool Hang(std::u32string_view characters, const Unit& mark) {
    const std::u32string_view marks = characters.substr(mark.begin, mark.length);
    if (settings_.hanging == HangingPlace::kBelowGrid) {
      if (!line_->below.Fits(marks.size())) return false;
      for (const char32_t code : marks) line_->below.Append(code);
      return true;
    }
    Square& last = line_->squares[kSquaresPerLine - 1];
    if (last.text.empty()) {
      --square_;
      Put(characters, mark);
      return true;
    }
    if (!last.hanging.Fits(marks.size())) return false;
    for (const char32_t code : marks) last.hanging.Append(code);
    return true;
  }

  const NewSheet& newSheet_;
  const Settings& settings_;
  Sheet* sheet_ = nullptr;
  ManuscriptLine* line_ = nullptr;
  int lines_ = 0;
  int square_ = 0;
};

// Enough sheets for the paragraphs, so that they are made in place.
std::size_t SheetsNeeded(const document::Document& document) {
  std::size_t lines = 2;
  for (int slot = 1; slot <= document.LineCount; ++slot) {
    lines += sjis::CountChars(document.TextBuffer[slot]) / 18 + 1;
  }
  return lines / kLinesPerSheet + 1;
}

void LayOutInto(const document::Document& document, const Settings& settings,
                const NewSheet& newSheet) {
  // Each paragraph is decoded when it is laid out: a full composition decoded at once is tens of
  // megabytes.
  const auto paragraph = [&document](std::size_t index) {
    return Decoded(document.TextBuffer[index + 1]);
  };
  std::size_t count = static_cast<std::size_t>(std::max(document.LineCount, 0));
  while (count > 0 && Trimmed(paragraph(count - 1), true).empty()) --count;

  SheetWriter writer(newSheet, settings);
  std::size_t next = 0;
  const std::u32string first = count > 0 ? paragraph(0) : std::u32string();
  if (count > 0 && IsTitle(Trimmed(first, true))) {
    const std::u32string_view title = Trimmed(first, true);
    writer.StartLine();
    int square = settings.titleIndent;
    for (const Unit& unit : WithSingleSpaces(UnitsOf(title))) writer.PutAt(square++, title, unit);
    next = 1;
    if (count > 1) {
      const std::u32string second = paragraph(1);
      const std::u32string_view name = Trimmed(second, true);
      const std::vector<Unit> units = WithSingleSpaces(UnitsOf(name));
      if (IsName(name, units.size())) {
        writer.StartLine();
        int square = kNameLastSquare + 1 - static_cast<int>(units.size());
        for (const Unit& unit : units) writer.PutAt(square++, name, unit);
        next = 2;
      }
    }
  }
  for (; next < count; ++next) {
    const std::u32string decoded = paragraph(next);
    const std::u32string_view text = Trimmed(decoded, false);
    if (text.empty()) {
      writer.StartLine();
      continue;
    }
    writer.WriteParagraph(text, UnitsOf(text), IsIndented(text, settings) ? 1 : 0);
  }
  writer.End();
}

// The lines of the sheet up to the last that holds anything; 0 for an empty sheet.
int LinesHolding(const Sheet& sheet) {
  const auto holdsAnything = [](const ManuscriptLine& line) {
    return !line.below.empty() ||
           std::any_of(line.squares.begin(), line.squares.end(), [](const Square& square) {
             return !square.text.empty() || !square.hanging.empty();
           });
  };
  for (int line = kLinesPerSheet; line-- > 0;) {
    if (holdsAnything(sheet.lines[static_cast<std::size_t>(line)])) return line + 1;
  }
  return 0;
}

}  // namespace

std::vector<Sheet> LayOut(const document::Document& document, const Settings& settings) {
  std::vector<Sheet> sheets;
  sheets.reserve(SheetsNeeded(document));
  LayOutInto(document, settings, [&sheets]() -> Sheet& { return sheets.emplace_back(); });
  return sheets;
}

SheetsLaidOut LayOutSheets(const document::Document& document, const Settings& settings,
                           const EachSheet& each) {
  SheetsLaidOut laidOut;
  const auto hand = [&](const Sheet& sheet) {
    if (const int lines = LinesHolding(sheet); lines > 0) {
      laidOut.linesWritten = laidOut.sheets * kLinesPerSheet + lines;
    }
    ++laidOut.sheets;
    each(sheet);
  };
  std::optional<Sheet> held;
  LayOutInto(document, settings, [&]() -> Sheet& {
    if (held) hand(*held);
    return held.emplace();
  });
  hand(*held);
  return laidOut;
}

int LinesWritten(const std::vector<Sheet>& sheets) {
  for (std::size_t sheet = sheets.size(); sheet-- > 0;) {
    if (const int lines = LinesHolding(sheets[sheet]); lines > 0) {
      return static_cast<int>(sheet) * kLinesPerSheet + lines;
    }
  }
  return 0;
}

}  // namespace genko

#include "files/composition_file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "files/composition_format.h"
#include "files/composition_origin.h"
#include "files/dialogue_places.h"
#include "files/file_name_entry_screen.h"
#include "files/run_time_error.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"

namespace files {

namespace {

constexpr int kNewCompositionLines = 22;

constexpr std::string_view kTooLongMessage = "(+_+; この作文はながすぎてひらけません。";
constexpr std::string_view kUnreadableMessage = "(+_+; この作文はよめません。";
constexpr std::string_view kPartlyReadMessage = "(+_+; よめないところをとばしてひらきました。";

// The refusal messages stand where the run-time error handler writes its own.
void TellAndWait(program::Program& program, std::string_view message) {
  screen::WriteMessageAt(program.screen, kMessagePlace, message, false);
  screen::WaitForAnyKey(program.screen, program.keyboard);
}

}  // namespace

bool LoadOrCreateComposition(program::Program& program) {
  bool afterError = false;
  while (program.FileName.empty()) {
    int existingFile = 1;
    std::optional<std::string> name = EnterFileName(program, existingFile, afterError);
    if (!name) return false;
    program.FileName = std::move(*name);
    afterError = false;
    if (existingFile == 0) {
      program.document.LineCount = kNewCompositionLines;  // the main menu emptied the slots
      if (CreateEmptyFile(program, program.FileName)) return true;
      afterError = true;  // the handler told why
    } else if (ReadComposition(program)) {
      return true;
    }
    program.FileName.clear();
    screen::WriteAt(program.screen, kMessagePlace, std::string(50, ' '),
                    false);  // the message that told why
  }
  return true;
}

bool ReadComposition(program::Program& program) {
  program.screen.Clear();
  std::string bytes;
  const int code = program.disk.ReadFile(program.FileName, bytes);
  if (code != platform::kDiskOk) {
    TellAndWait(program, code == platform::kOutOfMemory ? kTooLongMessage : kUnreadableMessage);
    return false;
  }
  CompositionLines read = ParseComposition(bytes);
  if (TooLongToOpen(read)) {
    TellAndWait(program, kTooLongMessage);
    return false;
  }
  // Its stamp as close to the reading as can be; the text moves in only after the message, so
  // that a run stopped at its prompt has loaded nothing.
  program::FileOrigin origin = OriginOf(program.disk, program.FileName, bytes, read.bytesLeftOut);
  if (read.bytesLeftOut) TellAndWait(program, kPartlyReadMessage);
  std::move(read.lines.begin(), read.lines.end(), program.document.TextBuffer.begin() + 1);
  program.document.LineCount = static_cast<int>(read.lines.size()) + 1;
  program.Origin = std::move(origin);
  return true;
}

bool CreateEmptyFile(program::Program& program, std::string_view name) {
  // Only a name that matched nothing gets here; an existing file of that name is one the
  // listing does not show, and is kept.
  const int code = WriteCompositionFile(program.disk, name, {}, platform::WriteMode::kCreateNew);
  if (code == platform::kDiskOk) {
    program.Origin = OriginOf(program.disk, name, FormatComposition({}), false);
    return true;
  }
  HandleRunTimeError(
      program, code == platform::kDiskNotReady ? platform::kDiskNotReady : platform::kPathNotFound);
  return false;
}

int SaveComposition(program::Program& program, std::string_view name, platform::WriteMode mode) {
  const std::string bytes = FormatComposition(document::DocumentLines(program.document));
  // A file the reading would refuse is not written: the text stays here, whole.
  if (TooLongToOpen(ParseComposition(bytes))) return kTooLongToOpenAgain;
  const int code = program.disk.WriteFile(name, bytes, mode);
  // The stamp is the written file's, so that saving again finds it unchanged.
  if (code == platform::kDiskOk) program.Origin = OriginOf(program.disk, name, bytes, false);
  return code;
}

bool DiffersFromItsFile(program::Program& program) {
  std::string bytes;
  if (program.FileName.empty() ||
      program.disk.ReadFile(program.FileName, bytes) != platform::kDiskOk) {
    return true;
  }
  const CompositionLines file = ParseComposition(bytes);
  if (file.textBeyondLast) return true;
  const auto withoutEmptyEnd = [](std::span<const std::string> lines) {
    while (!lines.empty() && lines.back().empty()) lines = lines.first(lines.size() - 1);
    return lines;
  };
  const std::span<const std::string> saved = withoutEmptyEnd(file.lines);
  const std::span<const std::string> text =
      withoutEmptyEnd(document::DocumentLines(program.document));
  return !std::equal(saved.begin(), saved.end(), text.begin(), text.end());
}

}  // namespace files

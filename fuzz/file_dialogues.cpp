// The name entry, the directory browser, loading, the closing dialogue and the word listing,
// driven by any keys over a disk whose n-th operation fails with any error code: the program
// goes on, a composition is loaded whole or not at all, the composition in memory never changes
// while it is saved, and every file holds its old contents or a whole composition.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "files/close_composition_screen.h"
#include "files/composition_file.h"
#include "files/composition_format.h"
#include "files/composition_origin.h"
#include "files/run_time_error.h"
#include "frontends/replay/fixed_clock.h"
#include "fuzz_input.h"
#include "platform/printer.h"
#include "support/fake_disk.h"
#include "support/scripted_keyboard.h"
#include "support/test_program.h"
#include "whole_text/word_listing_screen.h"

namespace {

// Aborting is how a broken rule reaches the fuzzer, which then keeps the input that led to it.
// Since this never returns, code after a check may rely on it, as the use of *file after the null
// check does.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "file dialogues: %s\n", what);
  std::abort();
}

// Each fault set on the disk takes one of these codes, picked by index, so a code added here is
// drawn without further change.
constexpr int kCodes[] = {platform::kFileNotFound,   platform::kFileExists,
                          platform::kDiskFull,       platform::kBadFileName,
                          platform::kWriteProtected, platform::kDiskNotReady,
                          platform::kPathNotFound};

// Names and answers the dialogues look for, so that the keys reach past the first question.
const std::vector<std::string> kTyped = {"a:",
                                         "a:\\",
                                         "a:\\SAKU.TXT",
                                         "a:\\SUB\\",
                                         "a:\\SUB\\IN.TXT",
                                         "a:\\NEU.TXT",
                                         "a:\\*.TXT",
                                         "a:\\SA.",
                                         "b:",
                                         "a:\\NODIR\\X.TXT",
                                         "a:SAKU.TXT",
                                         "a:\\..\\",
                                         "a:\\\x83\x5c\\",
                                         "a:\\A<>.TXT",
                                         "a:\\\xb1\xc0\xd7.txt",
                                         "y",
                                         "n",
                                         "1",
                                         "2",
                                         "3",
                                         "4",
                                         "\r",
                                         "\x1b",
                                         " "};

// About half the reads come from kTyped, the rest from the general generator. The qualified call
// reaches that generator; without the namespace it would call this function again.
std::string KeyRead(FuzzedDataProvider& data) {
  if (data.ConsumeBool())
    return kTyped[data.ConsumeIntegralInRange<std::size_t>(0, kTyped.size() - 1)];
  return fuzzing::KeyRead(data);
}

// The contents are copied, so a snapshot taken before the run stays as it was when the dialogues
// write to the disk.
std::map<std::string, std::string> Files(const testing_support::FakeDisk& disk) {
  std::map<std::string, std::string> files;
  for (const std::string& name : disk.FileNames()) files[name] = *disk.File(name);
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  // One screen for every run, set back to new: making one costs more than most runs.
  static screen::Screen screen;
  static const screen::Screen kNewScreen;
  screen = kNewScreen;
  testing_support::ScriptedKeyboard keyboard;
  testing_support::FakeDisk disk;
  platform::Printer printer;
  platform::FixedClock clock{{1992, 4, 1}};
  program::Program program(screen, keyboard, disk, printer, clock);

  const std::string sakuBytes = data.ConsumeBytesAsString(data.ConsumeIntegralInRange(0, 300));
  disk.AddFile("a:\\SAKU.TXT", sakuBytes);
  disk.AddDirectory("a:\\SUB");
  disk.AddFile("a:\\SUB\\IN.TXT", "in\r\n\x1a");
  disk.AddDirectory("a:\\\x83\x5c");
  disk.AddFile("a:\\HIDDEN.TXT", "hidden\r\n", platform::kHidden);
  disk.AddFile("a:\\RO.TXT", "ro\r\n", platform::kArchive | platform::kReadOnly);
  disk.SetDriveReady('B', data.ConsumeBool());
  const int work = data.ConsumeIntegralInRange(0, 2);
  if (work > 0) {  // a composition is open
    program.FileName = "a:\\SAKU.TXT";
    // Mostly read from its file, as an opened composition is; else a new one of that name.
    if (data.ConsumeIntegralInRange(0, 3) > 0) {
      program.Origin = files::OriginOf(disk, program.FileName, sakuBytes, false);
    }
    const int lines = data.ConsumeIntegralInRange(1, 30);
    for (int slot = 1; slot <= lines; ++slot)
      program.document.TextBuffer[slot] = fuzzing::Text(data, 20);
    program.document.LineCount = lines;
  }
  for (int faults = data.ConsumeIntegralInRange(0, 3); faults > 0; --faults) {
    disk.FailOperation(data.ConsumeIntegralInRange(1, 12),
                       kCodes[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kCodes) - 1)]);
  }
  for (int keys = 0; keys < 60 && data.remaining_bytes() > 0; ++keys) keyboard.Push(KeyRead(data));

  const document::Document before = program.document;
  const auto filesBefore = Files(disk);
  const std::string saved = files::FormatComposition(std::vector<std::string>(
      before.TextBuffer.begin() + 1, before.TextBuffer.begin() + 1 + before.LineCount));
  bool returned = false;
  bool left = false;  // the child left the name's question: nothing is opened
  try {
    if (work == 0) left = !files::LoadOrCreateComposition(program);
    if (work == 1) files::CloseComposition(program);
    if (work == 2) whole_text::WriteWordListing(program);
    returned = true;
  } catch (const platform::InputClosed&) {
  } catch (const files::ProgramEnded&) {
    Fail("the program ended");
  }

  const auto filesAfter = Files(disk);
  int written = 0;
  bool created = false;  // a new file was made
  for (const auto& [name, contents] : filesAfter) {
    const auto old = filesBefore.find(name);
    if (old != filesBefore.end() && old->second == contents) continue;
    ++written;
    created = created || old == filesBefore.end();
    if (work == 0 && contents != "\x1a") Fail("opening wrote more than a new file's end byte");
    if (work == 1 && contents != saved) Fail("a file is neither as it was nor the composition");
  }
  for (const auto& [name, contents] : filesBefore) {
    if (!filesAfter.contains(name)) Fail("a file went");
  }
  if (written > 1) Fail("more than one file written");
  if (work > 0) {
    if (program.document.TextBuffer != before.TextBuffer ||
        program.document.LineCount != before.LineCount) {
      Fail("the composition in memory changed");
    }
    return 0;
  }
  if (!returned || left) {
    if (program.document.TextBuffer != before.TextBuffer) Fail("a composition half loaded");
    if (left && (written > 0 || !program.FileName.empty())) Fail("a question left opened a file");
    return 0;
  }
  const std::string* file = disk.File(program.FileName);
  if (file == nullptr) Fail("the composition opened names no file");
  const files::CompositionLines read = files::ParseComposition(*file);
  document::Document expected;
  std::copy(read.lines.begin(), read.lines.end(), expected.TextBuffer.begin() + 1);
  if (program.document.TextBuffer != expected.TextBuffer) Fail("the text is not the file's");
  const int lineCount = created ? 22 : static_cast<int>(read.lines.size()) + 1;
  if (program.document.LineCount != lineCount) Fail("LineCount is not what was opened");
  return 0;
}

// Every disk operation of loading, saving, renaming, listing a directory and writing the word
// listing made to fail in turn, with each error code the disk gives: the program goes on, the
// child is told whenever the work was not done, the composition in memory stays as it was, and
// every file holds its old contents or the complete new ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "files/close_composition_screen.h"
#include "files/composition_file.h"
#include "files/composition_format.h"
#include "files/composition_origin.h"
#include "files/run_time_error.h"
#include "frontends/replay/fixed_clock.h"
#include "platform/printer.h"
#include "support/fake_disk.h"
#include "support/sjis_text.h"
#include "support/telling_keyboard.h"
#include "whole_text/word_listing_screen.h"

namespace {

using testing_support::FakeDisk;
using testing_support::Sjis;
using testing_support::TellingKeyboard;

const std::string kEnter = "\r";
const int kCodes[] = {platform::kFileNotFound, platform::kFileExists,     platform::kDiskFull,
                      platform::kBadFileName,  platform::kWriteProtected, platform::kDiskNotReady,
                      platform::kPathNotFound};

const std::vector<std::string> kText = {Sjis("きょうは晴れ。"), "", Sjis("あしたも。")};
const std::string kOldSaku = "old\r\n\x1a";
// Every file a run may touch: those on the disk at the start and those the work writes.
const std::vector<std::string> kFileNames = {"a:\\A.TXT",     "a:\\SUB\\IN.TXT", "a:\\SAKU.TXT",
                                             "a:\\OTHER.TXT", "a:\\NEU.TXT",     "a:\\LIST.TXT"};

// One run of a piece of work on a fresh disk, with the n-th disk operation failing (0: none).
struct Attempt {
  FakeDisk disk;
  screen::Screen screen;
  TellingKeyboard keyboard;
  platform::Printer printer;
  platform::FixedClock clock{{2026, 4, 1}};
  program::Program program{screen, keyboard, disk, printer, clock};
  bool ended = false;     // the program ended on an error
  bool returned = false;  // the work came to its end before the keys ran out

  Attempt(std::vector<std::string> keys, bool loaded) : keyboard(screen, std::move(keys)) {
    disk.AddFile("a:\\A.TXT", "a\r\n\x1a");
    disk.AddDirectory("a:\\SUB");
    disk.AddFile("a:\\SUB\\IN.TXT", "in\r\n\x1a");
    disk.AddFile("a:\\SAKU.TXT", kOldSaku);
    disk.AddFile("a:\\OTHER.TXT", "other\r\n\x1a");
    if (loaded) {
      program.FileName = "a:\\SAKU.TXT";
      program.Origin = files::OriginOf(disk, program.FileName, kOldSaku, false);
      std::copy(kText.begin(), kText.end(), program.document.TextBuffer.begin() + 1);
      program.document.LineCount = static_cast<int>(kText.size()) + 1;
    }
  }

  void Do(const std::function<void(program::Program&)>& work, int failing, int code) {
    if (failing > 0) disk.FailOperation(failing, code);
    try {
      work(program);
      returned = true;
    } catch (const platform::InputClosed&) {
      // the keys given ran out while the program asked for more: it went on
    } catch (const files::ProgramEnded&) {
      ended = true;
    }
  }
};

struct Scenario {
  const char* name;
  std::vector<std::string> keys;
  bool loaded;  // the composition is open in memory before the work starts
  std::function<void(program::Program&)> work;
  // The files the work writes; the others must stay as they were.
  std::vector<std::string> written;
};

void CloseWith(program::Program& program) { files::CloseComposition(program); }

const Scenario kScenarios[] = {
    // The first entry is picked: a search that fails midway ends the listing there, silently,
    // as a directory search ends at its first error.
    {"loading a file picked from the listing of a whole drive",
     {"a:", kEnter, kEnter, kEnter, kEnter},
     false,
     files::LoadOrCreateComposition,
     {}},
    {"loading a file by its name",
     {"a:\\SUB\\IN.TXT", kEnter, kEnter, kEnter},
     false,
     files::LoadOrCreateComposition,
     {}},
    {"saving", {"1", " ", "4"}, true, CloseWith, {"a:\\SAKU.TXT"}},
    {"saving under a new name",
     {"2", "a:\\NEU.TXT", kEnter, " ", "4"},
     true,
     CloseWith,
     {"a:\\NEU.TXT"}},
    {"saving over a file picked in the listing",
     {"2", "a:\\OTHER.TXT", kEnter, kEnter, " ", "4"},
     true,
     CloseWith,
     {"a:\\OTHER.TXT"}},
    {"writing the word listing",
     {kEnter, Sjis("晴れ"), kEnter, "a:\\LIST.TXT", kEnter, " "},
     true,
     whole_text::WriteWordListing,
     {"a:\\LIST.TXT"}},
};

std::vector<std::string> Slots(const document::Document& document) {
  return {document.TextBuffer.begin(), document.TextBuffer.end()};
}

// The text of a document loaded from `bytes`.
std::vector<std::string> LoadedFrom(const std::string& bytes) {
  std::vector<std::string> slots(document::kLastSlot + 1);
  const files::CompositionLines read = files::ParseComposition(bytes);
  std::copy(read.lines.begin(), read.lines.end(), slots.begin() + 1);
  return slots;
}

class DiskFaultTest : public testing::TestWithParam<Scenario> {};

TEST_P(DiskFaultTest, EveryFailingOperationIsSurvived) {
  const Scenario& s = GetParam();
  Attempt sound(s.keys, s.loaded);
  const Attempt initial({}, false);
  sound.Do(s.work, 0, 0);
  ASSERT_FALSE(sound.ended);
  ASSERT_FALSE(sound.keyboard.told) << "the work fails even without a fault";
  const int operations = sound.disk.Operations();
  ASSERT_GT(operations, 0);
  int faults = 0;
  for (int failing = 1; failing <= operations; ++failing) {
    for (const int code : kCodes) {
      SCOPED_TRACE("operation " + std::to_string(failing) + " fails with " + std::to_string(code));
      Attempt run(s.keys, s.loaded);
      const std::vector<std::string> before = Slots(run.program.document);
      run.Do(s.work, failing, code);
      ++faults;
      EXPECT_FALSE(run.ended) << "the program ended";

      bool done = true;  // the work came out as without the fault
      for (const std::string& name : kFileNames) {
        const std::string* now = run.disk.File(name);
        const std::string* old = initial.disk.File(name);
        const bool untouched = now == old || (now && old && *now == *old);
        if (std::find(s.written.begin(), s.written.end(), name) == s.written.end()) {
          EXPECT_TRUE(untouched) << name << " changed";
          continue;
        }
        const bool complete = now != nullptr && *now == *sound.disk.File(name);
        EXPECT_TRUE(complete || untouched) << name << " is neither old nor new";
        done = done && complete;
      }
      if (s.loaded) {
        EXPECT_EQ(Slots(run.program.document), before) << "the composition in memory changed";
        EXPECT_EQ(run.program.document.LineCount, static_cast<int>(kText.size()) + 1);
      } else if (!run.returned) {
        EXPECT_EQ(Slots(run.program.document), before) << "a composition half loaded";
        done = false;
      } else {
        const std::string* file = run.disk.File(run.program.FileName);
        ASSERT_NE(file, nullptr) << run.program.FileName;
        EXPECT_EQ(Slots(run.program.document), LoadedFrom(*file)) << "not the file it names";
        done = done && run.program.FileName == sound.program.FileName;
      }
      if (!done) {
        EXPECT_TRUE(run.keyboard.told) << "the work was not done, and nothing said so";
      }
    }
  }
  std::cout << "[ faults   ] " << s.name << ": " << faults << " faults injected over " << operations
            << " disk operations\n";
}

std::string ScenarioName(const testing::TestParamInfo<Scenario>& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, DiskFaultTest, testing::ValuesIn(kScenarios), ScenarioName);

}  // namespace

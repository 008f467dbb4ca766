// A save killed at any moment: a child process saves a long composition over and over through
// the program's own saving on the host disk and is killed with SIGKILL after a random delay,
// hundreds of times. The file is always the complete old or the complete new composition.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "files/composition_file.h"
#include "files/composition_format.h"
#include "frontends/host/host_clock.h"
#include "frontends/host/host_disk.h"
#include "platform/printer.h"
#include "support/host_files.h"
#include "support/scripted_keyboard.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadHostFile;

// 998 paragraphs of 200 bytes, every one marked with `letter`.
std::vector<std::string> LongComposition(char letter) {
  std::vector<std::string> lines;
  for (int i = 0; i < 998; ++i) lines.push_back(std::to_string(i) + std::string(196, letter));
  return lines;
}

// Saves the two compositions in turn as a:\SAKU.TXT until it is killed.
[[noreturn]] void SaveForever(const platform::DriveMap& drives,
                              const std::vector<std::string>& first,
                              const std::vector<std::string>& second) {
  screen::Screen screen;
  testing_support::ScriptedKeyboard keyboard;
  platform::HostDisk disk(drives);
  platform::Printer printer;
  platform::HostClock clock;
  program::Program program(screen, keyboard, disk, printer, clock);
  for (int round = 0;; ++round) {
    const auto& lines = round % 2 == 0 ? second : first;
    std::copy(lines.begin(), lines.end(), program.document.TextBuffer.begin() + 1);
    program.document.LineCount = static_cast<int>(lines.size());
    if (files::SaveComposition(program, "a:\\SAKU.TXT") != platform::kDiskOk) _exit(1);
  }
}

TEST(SavingKilledTest, TheFileIsAlwaysTheWholeOldOrTheWholeNewComposition) {
  char pattern[] = "/tmp/dondon-kill-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path root = pattern;
  platform::DriveMap drives;
  drives.directories['A'] = root;

  const std::vector<std::string> first = LongComposition('a');
  const std::vector<std::string> second = LongComposition('b');
  const std::string firstBytes = files::FormatComposition(first);
  const std::string secondBytes = files::FormatComposition(second);
  std::ofstream(root / "SAKU.TXT", std::ios::binary) << firstBytes;

  constexpr int kRounds = 300;
  std::mt19937 random(9);
  int kills = 0;
  int killedMidSave = 0;  // rounds that left the save's temporary file behind
  int seenNew = 0;
  for (int round = 0; round < kRounds; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(drives, first, second);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

    const std::string now = ReadHostFile(root / "SAKU.TXT");
    ASSERT_TRUE(now == firstBytes || now == secondBytes)
        << "round " << round << ": the file holds " << now.size() << " bytes of neither";
    seenNew += now == secondBytes;
    // A save killed midway leaves its hidden temporary file; the browser never shows it, and
    // the next listing of the directory removes it.
    for (const auto& entry : fs::directory_iterator(root)) {
      killedMidSave += entry.path().filename() != "SAKU.TXT";
    }
    platform::HostDisk disk(drives);
    platform::SearchRecord record;
    for (int code = disk.FindFirst("a:\\*.*", record); code == platform::kDiskOk;
         code = disk.FindNext(record)) {
      if ((record.found.attribute & platform::kHidden) == 0) {
        ASSERT_EQ(record.found.name, "SAKU.TXT") << "round " << round;
      }
    }
    for (const auto& entry : fs::directory_iterator(root)) {
      ASSERT_EQ(entry.path().filename(), "SAKU.TXT") << "round " << round << ": left behind";
    }
  }
  fs::remove_all(root);
  EXPECT_EQ(kills, kRounds) << "every child is killed while it saves";
  EXPECT_GT(killedMidSave, 0) << "no kill came during a save";
  EXPECT_GT(seenNew, 0) << "no save ever completed";
  std::cout << "[ kills    ] " << kills << " saves killed, " << killedMidSave
            << " of them midway; the file was whole every time\n";
}

}  // namespace

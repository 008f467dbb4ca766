// A termination signal during an editing run: the program ends the ordinary way and the open
// composition is kept in a recovery file, for each of SIGTERM, SIGINT and SIGHUP, in a process of
// its own that really receives the signal.
#include "frontends/host/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frontends/host/host_clock.h"
#include "frontends/host/host_disk.h"
#include "frontends/run_end/run_end.h"
#include "platform/printer.h"
#include "support/host_files.h"
#include "support/sjis_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadHostFile;
using testing_support::Sjis;

// Gives its keys, then nothing for ever, as a window no one types into; at the first read that
// finds no more keys it writes one byte to `ready`.
class IdleAfterKeys : public platform::Keyboard {
 public:
  IdleAfterKeys(std::vector<std::string> keys, int ready) : keys_(std::move(keys)), ready_(ready) {}

  std::string ReadKey() override {
    if (pause_) {
      pause_ = false;
      return "";
    }
    if (next_ < keys_.size()) {
      pause_ = true;
      return keys_[next_++];
    }
    if (ready_ >= 0) {
      [[maybe_unused]] const ssize_t written = write(ready_, "r", 1);
      close(ready_);
      ready_ = -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return "";
  }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
  bool pause_ = false;
  int ready_;
};

// The program of the window front end, on the host disk of `root`: a new composition typed into,
// then the keyboard left idle, ended as every front end ends its runs. Ends the process: 0 when
// the composition was kept.
[[noreturn]] void RunUntilStopped(const fs::path& root, int ready) {
  platform::CatchTerminationSignals();
  platform::DriveMap drives;
  drives.directories['A'] = root;
  screen::Screen screen;
  IdleAfterKeys keys({"2", Sjis("いちばん"), "\r", Sjis("にばん")}, ready);
  platform::SignalWatchingKeyboard keyboard(keys);
  platform::HostDisk disk(drives);
  platform::Printer printer;
  platform::HostClock clock;
  program::Program program(screen, keyboard, disk, printer, clock);
  platform::FrontEnd frontEnd;
  frontEnd.name = "dondon";
  frontEnd.whyInputEnded = [] { return platform::InputEnd::kTerminated; };
  _exit(platform::RunToItsEnd(program, frontEnd));
}

TEST(TerminationSignalsTest, AnEditingRunStoppedBySignalKeepsItsComposition) {
  struct Case {
    int signal;
    int times;  // sent 1 ms apart: the later ones must not cut the keeping short
  };
  for (const auto [signal, times] :
       {Case{SIGTERM, 1}, Case{SIGINT, 1}, Case{SIGHUP, 1}, Case{SIGTERM, 2}, Case{SIGINT, 3}}) {
    SCOPED_TRACE(std::string(strsignal(signal)) + " x" + std::to_string(times));
    char pattern[] = "/tmp/dondon-signal-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      RunUntilStopped(root, ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the program never waited for a key";
    close(ready[0]);
    for (int sent = 0; sent < times; ++sent) {
      if (sent > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      kill(child, signal);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the signal ended the process at once";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "nothing was kept";

    // The new composition has no directory yet: it is kept in the root of drive A, all its 22
    // lines, the typed text in the first two.
    const std::string kept = ReadHostFile(root / "RECOV001.TXT");
    std::string expected = Sjis("いちばん") + "\r\n" + Sjis("にばん") + "\r\n";
    for (int line = 3; line <= 23; ++line) expected += "\r\n";
    EXPECT_EQ(kept, expected + '\x1a');
    fs::remove_all(root);
  }
}

}  // namespace

/*
 * Checks how drive letters come to stand for host directories: from environment variables, from
 * assignments laid over them, and from the state of a real process. The cases built on
 * FromVariables pass in a lookup function and a fixed current directory, so the process
 * environment plays no part in them. The last case needs a process whose working directory is
 * gone, so it forks, and the child's exit status carries the result back.
 */
#include "frontends/host/drive_map.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace platform {
namespace {

DriveMap FromVariables(const std::map<std::string, std::string>& variables) {
  return DriveMapFromEnvironment(
      [&](const char* name) -> const char* {
        // A null answer means the variable is unset, while an empty value is handed on as an empty
        // string. The pointer belongs to the caller's map, which outlives the call.
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
      },
      "/started/here");
}

TEST(DriveMap, DriveAIsTheCurrentDirectoryByDefault) {
  const DriveMap map = FromVariables({});
  ASSERT_NE(map.Find('A'), nullptr);
  EXPECT_EQ(*map.Find('A'), "/started/here");
  EXPECT_EQ(map.Find('B'), nullptr);
}

TEST(DriveMap, EnvironmentMapsLetters) {
  const DriveMap map = FromVariables({{"DONDON_DRIVE_A", "/floppy"},
                                      {"DONDON_DRIVE_B", "/second"},
                                      {"DONDON_DRIVE_Z", "/z"},
                                      {"DONDON_DRIVE_C", ""},
                                      {"DONDON_DRIVE_b", "/lower-case-name-is-not-ours"}});
  EXPECT_EQ(*map.Find('A'), "/floppy");
  EXPECT_EQ(*map.Find('b'), "/second");
  EXPECT_EQ(*map.Find('Z'), "/z");
  EXPECT_EQ(map.Find('C'), nullptr);  // empty value: not mapped
  EXPECT_EQ(map.Find('1'), nullptr);
  // A, B and Z count; the empty C and the lower-case variable name add nothing.
  EXPECT_EQ(map.directories.size(), 3u);
}

TEST(DriveMap, AssignmentOverridesTheEnvironment) {
  DriveMap map = FromVariables({{"DONDON_DRIVE_A", "/floppy"}});
  Assign(map, *ParseDriveAssignment("a=/fixture/a"));
  Assign(map, *ParseDriveAssignment("Q=rel/dir"));
  EXPECT_EQ(*map.Find('A'), "/fixture/a");
  EXPECT_EQ(*map.Find('q'), "rel/dir");
}

TEST(ParseDriveAssignment, WantsLetterEqualsDirectory) {
  // The first "=" ends the letter, so the second one stays in the directory "/x=y".
  const auto drive = ParseDriveAssignment("b=/x=y");
  ASSERT_TRUE(drive);
  EXPECT_EQ(drive->letter, 'B');
  EXPECT_EQ(drive->directory, "/x=y");
  for (const std::string_view bad : {"", "A", "A=", "AB=/x", "1=/x", "=/x", "A:/x"}) {
    EXPECT_FALSE(ParseDriveAssignment(bad)) << bad;
  }
}

// Started in a working directory deleted meanwhile, the program runs, drive A having no disk.
TEST(HostDriveMap, ADeletedWorkingDirectoryLeavesDriveAWithoutADisk) {
  char pattern[] = "/tmp/dondon-gone-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path scratch = pattern;
  std::filesystem::create_directories(scratch / "gone");
  { std::ofstream(scratch / "script.txt") << "\"3\"\n"; }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Done in the child, so that the test process keeps its own working directory.
    if (chdir((scratch / "gone").c_str()) != 0 || rmdir((scratch / "gone").c_str()) != 0) _exit(8);
    unsetenv("DONDON_DRIVE_A");
    const DriveMap map = HostDriveMap();
    if (map.Find('A') != nullptr) _exit(9);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDERR_FILENO);
    // execl returns only when it fails, so status 10 means that the program was not started; 8 and
    // 9 mark the earlier steps.
    execl(DONDON_REPLAY_PATH, DONDON_REPLAY_PATH, "--out", (scratch / "out").c_str(),
          (scratch / "script.txt").c_str(), nullptr);
    _exit(10);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "the program aborted";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(std::filesystem::exists(scratch / "out" / "final.txt"));
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace platform

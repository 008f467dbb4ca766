/*
 * Checks how drive letters come to stand for directories, first from environment variables and
 * then from written assignments such as "a=/dir", which are laid over the map the environment
 * gave. The variables and the starting directory are passed in, so the results do not depend on
 * the machine running the tests. Letters are looked up in either case.
 */
#include "platform/host/drive_map.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform {
namespace {

DriveMap FromVariables(const std::map<std::string, std::string>& variables) {
  return DriveMapFromEnvironment(
      [&](const char* name) -> const char* {
        // Null means the variable is not set, whereas an empty value is handed on as an empty
        // string.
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
  // A, B and Z count; the empty C and the lower-case name add nothing.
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
  // The split is at the first equals sign, so the directory keeps the second.
  const auto drive = ParseDriveAssignment("b=/x=y");
  ASSERT_TRUE(drive);
  EXPECT_EQ(drive->letter, 'B');
  EXPECT_EQ(drive->directory, "/x=y");
  for (const std::string_view bad : {"", "A", "A=", "AB=/x", "1=/x", "=/x", "A:/x"}) {
    EXPECT_FALSE(ParseDriveAssignment(bad)) << bad;
  }
}

}  // namespace
}  // namespace platform

/*
 * Checks how the documents folder is found from a user-dirs.dirs file and the environment, and how
 * the folders for compositions and printouts are placed beneath it. Each test writes its settings
 * files below a scratch home, then asks through a lookup that answers from a map, so the real
 * user's variables play no part.
 */
#include "frontends/host/user_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

namespace platform {
namespace {

class DocumentsFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    home = std::filesystem::temp_directory_path() /
           ("dondon-user-folders-" + std::to_string(getpid()));
    std::filesystem::create_directories(home / ".config");
  }
  void TearDown() override { std::filesystem::remove_all(home); }

  void WriteUserDirs(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  std::filesystem::path Documents(std::map<std::string, std::string> variables) {
    variables["HOME"] = home.string();
    // An unlisted variable gives nullptr, as getenv does; the pointers lead into variables, which
    // lives until this call returns.
    return DocumentsFolder([&](const char* name) -> const char* {
      const auto found = variables.find(name);
      return found == variables.end() ? nullptr : found->second.c_str();
    });
  }

  std::filesystem::path home;
};

TEST_F(DocumentsFolderTest, TheDesktopsNameForItWithHomePutIn) {
  WriteUserDirs(home / ".config/user-dirs.dirs",
                "# written by xdg-user-dirs-update\n"
                "XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n"
                "XDG_DOCUMENTS_DIR=\"$HOME/ドキュメント\"\n");
  EXPECT_EQ(Documents({}), home / "ドキュメント");
  EXPECT_EQ(CompositionsFolder(Documents({})), home / "ドキュメント" / "さくぶん");
  EXPECT_EQ(PrintoutsFolder(Documents({})), home / "ドキュメント" / "さくぶんのいんさつ");
}

TEST_F(DocumentsFolderTest, XdgConfigHomeIsReadInstead) {
  WriteUserDirs(home / "elsewhere/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
  WriteUserDirs(home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Ignored\"\n");
  EXPECT_EQ(Documents({{"XDG_CONFIG_HOME", (home / "elsewhere").string()}}), "/srv/docs");
}

TEST_F(DocumentsFolderTest, DocumentsUnderHomeWhereNoneIsNamed) {
  EXPECT_EQ(Documents({}), home / "Documents");  // no file
  // The earlier music entry must not be taken for the documents one, and a relative path counts as
  // no name.
  WriteUserDirs(home / ".config/user-dirs.dirs",
                "XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_DOCUMENTS_DIR=\"relative\"\n");
  EXPECT_EQ(Documents({}), home / "Documents");
}

}  // namespace
}  // namespace platform

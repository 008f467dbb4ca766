// The kept copy of a running program in the user's state folder, and what the next start does
// with the texts that runs which ended without saving left there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/host/host_disk.h"
#include "platform/kept_copy.h"

namespace platform {

// One file for each running program, named by its process (K0012345.TXT), the user's alone,
// replaced whole as HostDisk replaces a composition (a temporary file, flushed, renamed).
class StateFolderCopy : public KeptCopy {
 public:
  explicit StateFolderCopy(std::filesystem::path folder);

  bool Keep(std::string_view bytes) override;
  void Forget() override;

  std::filesystem::path Path() const { return folder_ / name_; }

 private:
  std::filesystem::path folder_;
  std::string name_;
  HostDisk disk_;
};

// A text an earlier run left: where the next start put it.
struct LeftText {
  std::optional<std::string> onDrive;  // its new name on drive A:, none where A: took none
  std::filesystem::path hostPath;      // where it lies now
};

// Notes in `folder` that the end of a run kept its text in the recovery file `kept` without
// telling the child (a termination signal, an unrecoverable error), for the next start to say.
void NoteLeftText(const std::filesystem::path& folder, const std::filesystem::path& kept);

// Moves every text left in `folder` (the copies of programs no longer running, and recovery
// files no drive would take) into drive A: of `disk` as a new RECOVnnn.TXT, so that the
// browser opens it as any composition; a text A: takes no file for stays where it is. The
// recovery files noted by NoteLeftText that are still there come after them, where they are.
std::vector<LeftText> ClaimLeftTexts(const std::filesystem::path& folder, HostDisk& disk);

// The one line that tells the child of them at the start.
std::string LeftTextsNotice(const std::vector<LeftText>& texts);

}  // namespace platform

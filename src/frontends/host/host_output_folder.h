// The output folder on the host disk. Each file is made new in a hidden folder of its own beside
// the files it will replace (O_EXCL, O_NOFOLLOW: nothing already there is written through, a
// link or a second name of an input included) and renamed into place at the commit, which
// replaces a name, never the file it named: it changes places with its earlier namesake, which
// then goes from the hidden folder.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "frontends/host/workers.h"
#include "platform/output_folder.h"

namespace platform {

class HostOutputFolder : public OutputFolder {
 public:
  // The folder `path`, made where it is missing.
  explicit HostOutputFolder(std::filesystem::path path);
  // A set not committed is removed with its hidden folder.
  ~HostOutputFolder() override;
  HostOutputFolder(const HostOutputFolder&) = delete;
  HostOutputFolder& operator=(const HostOutputFolder&) = delete;

  OutputFile& Create(const std::string& name) override;
  std::optional<std::string> Commit(const std::function<bool(std::string_view name)>& earlier,
                                    const std::vector<std::string>& last) override;

 private:
  struct HostFile : OutputFile {
    void Write(std::string_view bytes) override;
    void Finish() override;
    HostOutputFolder* folder = nullptr;
    std::string name;
    int descriptor = -1;
    // Its name in the hidden folder holds a file: itself until it is placed, or the earlier
    // file it changed places with.
    bool staged = true;
  };
  void Fail(const std::string& what, const std::string& name);
  void FailHolding(const std::string& what, const std::string& name);
  bool OpenStaging();
  void Place(HostFile& file, bool replacing);
  // Removes the files `names` of the folder open as `folder`. A failure is told, and after one
  // nothing more is removed, unless `told` is false (the hidden folder's files go regardless).
  void Remove(int folder, const std::vector<std::string>& names, bool told = true);
  void RemoveStaging();

  std::filesystem::path path_;
  int folder_ = -1;
  int staging_ = -1;
  std::string stagingName_;
  std::mutex guard_;  // over made_, the hidden folder and failure_: files come from many threads
  std::vector<std::unique_ptr<HostFile>> made_;
  std::optional<std::string> failure_;
  std::unique_ptr<Workers> workers_;  // started when there are files to remove
};

}  // namespace platform

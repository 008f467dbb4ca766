// The output folder port: the files a tool makes, written new and put in place together, so that
// a run that stops early leaves what was there before rather than half of its own.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // The file's next bytes.
  virtual void Write(std::string_view bytes) = 0;
  // No more bytes come: what the file holds may be let go of before the commit, as a run of ten
  // thousand files cannot keep them all open.
  virtual void Finish() {}
};

class OutputFolder {
 public:
  virtual ~OutputFolder() = default;
  // A new file of the set named `name`, a plain file name; it stays valid until Commit. A failure
  // is kept and told by Commit. Several threads may create files at once, and each write its own.
  virtual OutputFile& Create(const std::string& name) = 0;
  // Every file created is complete, and they take their places: those named in `last` after all
  // others, in that order; the others in the order of their names, as files made on several
  // threads come in no order of their own. Each takes the place of the earlier file of its name
  // in one step, so that no name is ever missing, but for the earlier files of the names in
  // `last`: those go first of all, in the reverse of that order (a report's index the first), so
  // that none of them stands over files of two sets. The earlier files that `earlier` names and
  // the set does not make go before the first of `last` takes its place. The first failure, or
  // nothing.
  virtual std::optional<std::string> Commit(
      const std::function<bool(std::string_view name)>& earlier,
      const std::vector<std::string>& last) = 0;
};

// The files `made` in the order a commit puts them in place: those not named in `last` by name,
// then those named in `last`, in that order. Each file has its `name`.
template <typename File>
std::vector<File*> CommitOrder(const std::vector<std::unique_ptr<File>>& made,
                               const std::vector<std::string>& last) {
  std::vector<File*> order;
  for (const auto& file : made) {
    if (std::find(last.begin(), last.end(), file->name) == last.end()) order.push_back(file.get());
  }
  std::sort(order.begin(), order.end(),
            [](const File* a, const File* b) { return a->name < b->name; });
  for (const std::string& name : last) {
    for (const auto& file : made) {
      if (file->name == name) order.push_back(file.get());
    }
  }
  return order;
}

}  // namespace platform

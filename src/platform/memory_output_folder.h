// An output folder in memory: for a page that hands the files to the browser, and for tests.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/output_folder.h"

namespace platform {

class MemoryOutputFolder : public OutputFolder {
 public:
  OutputFile& Create(const std::string& name) override {
    const std::lock_guard<std::mutex> lock(guard_);
    auto& file = made_.emplace_back(std::make_unique<MemoryFile>());
    file->name = name;
    return *file;
  }
  std::optional<std::string> Commit(const std::function<bool(std::string_view name)>& earlier,
                                    const std::vector<std::string>& last) override {
    std::erase_if(files_, [&](const auto& kept) { return earlier && earlier(kept.first); });
    for (const auto& file : CommitOrder(made_, last)) {
      files_[file->name] = std::move(file->bytes);
      order_.push_back(file->name);
    }
    made_.clear();
    return std::nullopt;
  }
  // The files committed, by name; and their names in the order they were put in place.
  // Every commit adds to them.
  const std::map<std::string, std::string>& Files() const { return files_; }
  const std::vector<std::string>& Order() const { return order_; }

 private:
  struct MemoryFile : OutputFile {
    void Write(std::string_view more) override { bytes.append(more); }
    std::string name;
    std::string bytes;
  };
  std::mutex guard_;  // over made_, as files are created from several threads
  std::vector<std::unique_ptr<MemoryFile>> made_;
  std::map<std::string, std::string> files_;
  std::vector<std::string> order_;
};

}  // namespace platform

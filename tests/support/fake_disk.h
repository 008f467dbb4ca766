// A disk in memory for tests: drives, directories and files by full name, entries in the order
// they were added, and any operation made to fail with a chosen code. Each file has a serial for
// its identity and a counter for its time, bumped by every change; a save gives a new file, as
// a whole replacement on the host does, and AddFile over a file changes it where it is.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"
#include "platform/dos_names.h"

namespace testing_support {

class FakeDisk : public platform::Disk {
 public:
  FakeDisk() { readyDrives_.insert('A'); }

  void SetDriveReady(char letter, bool ready) {
    if (ready) {
      readyDrives_.insert(Upper(letter));
    } else {
      readyDrives_.erase(Upper(letter));
    }
  }
  // `name` like "a:\SUB\SAKU.TXT"; its directories must exist.
  void AddFile(std::string_view name, std::string bytes,
               std::uint8_t attribute = platform::kArchive) {
    Put(Key(name), false, attribute, std::move(bytes));
  }
  void AddDirectory(std::string_view name, std::uint8_t attribute = 0) {
    Put(Key(name), true, static_cast<std::uint8_t>(platform::kDirectory | attribute), "");
  }
  // Gives the file `from` the new name `to` in the same directory, as another program's rename
  // or a short alias that moved does: the same file, unchanged.
  void RenameFile(std::string_view from, std::string_view to) {
    if (Entry* entry = Find(Key(from))) entry->key = Key(to);
  }
  // The file's bytes, nullptr when there is no such file.
  const std::string* File(std::string_view name) const {
    const Entry* entry = Find(Key(name));
    return entry != nullptr && !entry->directory ? &entry->bytes : nullptr;
  }
  // The full upper-case names of every file, in the order they were added.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) {
      if (!entry.directory) names.push_back(entry.key);
    }
    return names;
  }
  // The `n`-th operation from now (1: the next one) fails with `code`.
  void FailOperation(int n, int code) { failures_[operations_ + n] = code; }
  // From now on every write fails with `code`.
  void FailWrites(int code) { writeFailure_ = code; }
  int Operations() const { return operations_; }
  int Writes() const { return writes_; }
  // Called at every write, before it succeeds or fails.
  std::function<void()> onWrite;

  int ReadFile(std::string_view name, std::string& bytes) override {
    bytes.clear();
    if (const int code = Begin(name); code != platform::kDiskOk) return code;
    const Entry* entry = Find(Key(name));
    if (entry == nullptr || entry->directory) return platform::kFileNotFound;
    bytes = entry->bytes;
    return platform::kDiskOk;
  }

  int WriteFile(std::string_view name, std::string_view bytes, platform::WriteMode mode) override {
    ++writes_;
    if (onWrite) onWrite();
    if (writeFailure_ != platform::kDiskOk) return writeFailure_;
    if (const int code = Begin(name); code != platform::kDiskOk) return code;
    const std::string key = Key(name);
    if (!platform::IsValidFileName(Leaf(key))) return platform::kBadFileName;
    if (Entry* entry = Find(key)) {
      if (mode == platform::WriteMode::kCreateNew) return platform::kFileExists;
      if (entry->directory || (entry->attribute & platform::kReadOnly) != 0) {
        return platform::kWriteProtected;
      }
      entry->bytes = bytes;
      entry->stamp = {{0, ++serial_}, ++time_};
      return platform::kDiskOk;
    }
    Put(key, false, platform::kArchive, std::string(bytes));
    return platform::kDiskOk;
  }

  int FindFirst(std::string_view pattern, platform::SearchRecord& record) override {
    record = platform::SearchRecord{};
    if (const int code = Begin(pattern); code != platform::kDiskOk) return code;
    const std::string key = Key(pattern);
    const std::string directory = Parent(key);
    if (directory.size() > 2) {  // a subdirectory
      record.pending.push_back({".", platform::kDirectory});
      record.pending.push_back({"..", platform::kDirectory});
    }
    for (const Entry& entry : entries_) {
      if (Parent(entry.key) == directory)
        record.pending.push_back({Leaf(entry.key), entry.attribute});
    }
    const std::string leaf = Leaf(key);
    std::erase_if(record.pending, [&](const platform::DirectoryEntry& entry) {
      return !platform::MatchesPattern(entry.name, leaf);
    });
    return platform::TakeNextMatch(record);
  }

  int FindNext(platform::SearchRecord& record) override {
    if (const int code = Count(); code != platform::kDiskOk) return code;
    return platform::TakeNextMatch(record);
  }

  int StampOf(std::string_view name, platform::FileStamp& stamp) override {
    if (const int code = Begin(name); code != platform::kDiskOk) return code;
    const Entry* entry = Find(Key(name));
    if (entry == nullptr || entry->directory) return platform::kFileNotFound;
    stamp = entry->stamp;
    return platform::kDiskOk;
  }

  int FindByIdentity(std::string_view name, const platform::FileIdentity& identity,
                     std::string& found) override {
    if (const int code = Begin(name); code != platform::kDiskOk) return code;
    const std::string key = Key(name);
    const auto isIt = [&](const Entry& entry) {
      return !entry.directory && Parent(entry.key) == Parent(key) &&
             entry.stamp.identity == identity;
    };
    if (const Entry* named = Find(key); named != nullptr && isIt(*named)) {
      found = name;
      return platform::kDiskOk;
    }
    const auto entry = std::find_if(entries_.begin(), entries_.end(), isIt);
    if (entry == entries_.end()) return platform::kFileNotFound;
    const std::size_t leaf = name.find_last_of(":\\");
    found = std::string(name.substr(0, leaf == std::string_view::npos ? 0 : leaf + 1)) +
            Leaf(entry->key);
    return platform::kDiskOk;
  }

 private:
  struct Entry {
    std::string key;  // "A:\SUB\SAKU.TXT", upper-case
    bool directory = false;
    std::uint8_t attribute = 0;
    std::string bytes;
    platform::FileStamp stamp;
  };

  static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

  // The full upper-case name: drive, "\" and the components, "." and ".." worked out.
  static std::string Key(std::string_view name) {
    std::string drive = "A:";
    if (name.size() >= 2 && name[1] == ':') {
      drive = std::string(1, Upper(name[0])) + ":";
      name.remove_prefix(2);
    }
    std::vector<std::string> parts;
    std::string part;
    const auto endPart = [&] {
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(platform::UpperCaseName(part));
      }
      part.clear();
    };
    for (char c : name) {
      if (c == '\\') {
        endPart();
      } else {
        part += c;
      }
    }
    const bool trailing = part.empty();
    endPart();
    std::string key = drive;
    for (const auto& p : parts) key += "\\" + p;
    if (trailing) key += "\\";
    return key;
  }
  static std::string Parent(const std::string& key) {
    const std::size_t cut = key.rfind('\\');
    return cut == std::string::npos || cut == 2 ? key.substr(0, 2) : key.substr(0, cut);
  }
  static std::string Leaf(const std::string& key) {
    const std::size_t cut = key.rfind('\\');
    return cut == std::string::npos ? "" : key.substr(cut + 1);
  }

  Entry* Find(const std::string& key) {
    for (Entry& entry : entries_) {
      if (entry.key == key) return &entry;
    }
    return nullptr;
  }
  const Entry* Find(const std::string& key) const { return const_cast<FakeDisk*>(this)->Find(key); }
  bool DirectoryExists(const std::string& directory) const {
    if (directory.size() == 2) return true;
    const Entry* entry = Find(directory);
    return entry != nullptr && entry->directory;
  }
  // A new entry, or the old one changed where it is: the same identity, a later time.
  void Put(std::string key, bool directory, std::uint8_t attribute, std::string bytes) {
    Entry* entry = Find(key);
    const platform::FileIdentity identity =
        entry != nullptr ? entry->stamp.identity : platform::FileIdentity{0, ++serial_};
    const Entry changed{
        std::move(key), directory, attribute, std::move(bytes), {identity, ++time_}};
    if (entry != nullptr) {
      *entry = changed;
    } else {
      entries_.push_back(changed);
    }
  }

  int Count() {
    ++operations_;
    const auto failure = failures_.find(operations_);
    return failure == failures_.end() ? platform::kDiskOk : failure->second;
  }
  // Counts the operation, then the injected failure, the drive and the directories of `name`.
  int Begin(std::string_view name) {
    if (const int code = Count(); code != platform::kDiskOk) return code;
    const std::string key = Key(name);
    if (readyDrives_.count(key[0]) == 0) return platform::kDiskNotReady;
    return DirectoryExists(Parent(key)) ? platform::kDiskOk : platform::kPathNotFound;
  }

  std::vector<Entry> entries_;
  std::set<char> readyDrives_;
  std::map<int, int> failures_;
  int operations_ = 0;
  int writes_ = 0;
  int writeFailure_ = platform::kDiskOk;
  std::uint64_t serial_ = 0;
  std::int64_t time_ = 0;
};

}  // namespace testing_support

// The word lists as the project ships them, for the report's tests.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "report/word_lists.h"

namespace testing_support {

inline const report::WordLists& ShippedWordLists() {
  static const report::WordLists lists = [] {
    auto read = report::ReadWordLists(std::string(DONDON_SOURCE_DIR) + "/data/report");
    if (const auto* failure = std::get_if<std::string>(&read)) {
      throw std::runtime_error(*failure);
    }
    return std::get<report::WordLists>(std::move(read));
  }();
  return lists;
}

}  // namespace testing_support

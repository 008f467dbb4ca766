// The word lists as the project ships them, for the report's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "report/word_lists.h"

namespace testing_support {

inline const report::WordLists& ShippedWordLists() {
  static const report::WordLists lists = [] {
    std::string error;
    auto read = report::ReadWordLists(std::string(DONDON_SOURCE_DIR) + "/data/report", error);
    if (!read) throw std::runtime_error(error);
    return *read;
  }();
  return lists;
}

}  // namespace testing_support

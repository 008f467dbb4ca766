// The kept copy in memory: what it holds, how often it was written, and a write made to fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/kept_copy.h"

namespace testing_support {

class FakeKeptCopy : public platform::KeptCopy {
 public:
  std::optional<std::string> held;  // none: there is no copy
  int writes = 0;
  bool fails = false;

  bool Keep(std::string_view bytes) override {
    if (fails) return false;
    held = std::string(bytes);
    ++writes;
    return true;
  }
  void Forget() override { held.reset(); }
};

}  // namespace testing_support

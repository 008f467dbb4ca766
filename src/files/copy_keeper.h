// Keeping a copy of the open composition while its file does not hold it, a moment after the
// child stops typing, and every few seconds of typing that never stops.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/kept_copy.h"
#include "program/program.h"

namespace files {

class CopyKeeper {
 public:
  using Clock = std::chrono::steady_clock;
  // How often the text is looked at while there is anything to look for.
  static constexpr std::chrono::milliseconds kLookEvery{1000};
  // The longest a change goes without a copy while the typing goes on.
  static constexpr std::chrono::milliseconds kLongestUnkept{3000};
  // How long a copy that could not be written waits for the next try.
  static constexpr std::chrono::milliseconds kRetryAfter{5000};

  explicit CopyKeeper(platform::KeptCopy& copy) : copy_(copy) {}

  // Called between key reads, before the keyboard sleeps. Looks at the text when a look is
  // due: text that stood still since the last look, or went unkept for kLongestUnkept, is
  // kept where its file does not hold it, and the copy forgotten where it does or no
  // composition is open. The milliseconds the keyboard may sleep before the next call has
  // something to do; -1 when nothing waits but the next key.
  int Tick(Clock::time_point now, program::Program& program);

  // The end of the run has kept the text elsewhere, or its file holds it: no copy is left.
  void Forget();

 private:
  platform::KeptCopy& copy_;
  Clock::time_point nextLook_{};
  std::optional<std::size_t> seen_;               // the text at the last look; none when closed
  std::optional<Clock::time_point> unkeptSince_;  // the first change the copy does not hold
  bool kept_ = false;                             // a copy is there
};

}  // namespace files

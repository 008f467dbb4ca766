// Any bytes as a replay script: the reader either gives steps, each a key read of bytes or a
// snapshot with a name that makes safe file names, or names a line of the script that is there.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontends/replay/script.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "replay script: %s\n", what);
  std::abort();
}

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(bytes), size);
  const auto parsed = platform::ParseScript(script);
  if (const auto* error = std::get_if<platform::ScriptError>(&parsed)) {
    const auto lines = 1 + std::count(script.begin(), script.end(), '\n');
    if (error->line < 1 || error->line > lines) Fail("the error names a line not there");
    if (error->message.empty()) Fail("an error without a message");
    return 0;
  }
  for (const auto& step : std::get<std::vector<platform::ScriptStep>>(parsed)) {
    if (step.kind == platform::ScriptStep::Kind::Snapshot && !IsSafeFileName(step.value)) {
      Fail("a snapshot name that is no safe file name");
    }
  }
  return 0;
}

#include "platform/input_method_text.h"

#include "sjis/sjis.h"

namespace platform {

CommittedText ToCommittedText(std::string_view utf8) {
  CommittedText text;
  for (const std::string_view character : sjis::Utf8Characters(utf8)) {
    const auto bytes = sjis::FromUtf8(character);
    if (bytes) {
      text.bytes += *bytes;
    } else {
      ++text.dropped;
    }
  }
  return text;
}

}  // namespace platform

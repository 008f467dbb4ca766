#include "platform/web/wasm/web_keyboard.h"

#include <cstdlib>
#include <memory>

#include "platform/input_method_text.h"
#include "platform/web/dom_keys.h"
#include "platform/web/wasm/page_bridge.h"

namespace platform::web {

namespace {

// With nothing blinking the program still looks up now and then, as the window's does, so that
// a page that lost an event never waits for ever.
constexpr int kIdleWaitMilliseconds = 1000;

}  // namespace

WebKeyboard::WebKeyboard(const screen::Screen& screen, WebCanvas& canvas,
                         std::function<void()> beforeWait)
    : screen_(screen),
      canvas_(canvas),
      beforeWait_(std::move(beforeWait)),
      bellsRung_(screen.BellCount()) {}

std::string WebKeyboard::ReadKey() {
  canvas_.Show(screen_, composition_);
  for (; bellsRung_ < screen_.BellCount(); ++bellsRung_) dondon_ring_bell();
  if (keyDelivered_) {
    keyDelivered_ = false;
    return "";
  }
  std::string key = NextKey();
  if (key.empty()) {
    beforeWait_();
    const int blink = canvas_.MillisecondsToNextBlink();
    dondon_wait_for_input(blink >= 0 ? blink : kIdleWaitMilliseconds);
    key = NextKey();
  }
  keyDelivered_ = !key.empty();
  return key;
}

std::string WebKeyboard::NextKey() {
  int kind = 0;
  int shift = 0;
  int control = 0;
  while (char* taken = dondon_take_input(&kind, &shift, &control)) {
    const std::unique_ptr<char, decltype(&std::free)> input(taken, &std::free);
    if (kind == kDondonComposition) {
      composition_ = input.get();
      canvas_.Show(screen_, composition_);
      continue;
    }
    std::string key;
    if (kind == kDondonText) {
      composition_.clear();
      const CommittedText text = ToCommittedText(input.get());
      for (int i = 0; i < text.dropped; ++i) dondon_ring_bell();
      key = text.bytes;
    } else if (composition_.empty()) {
      // While the input method composes, its keys (Enter, Backspace, the arrows) belong to it.
      key = DomKeyBytes(input.get(), shift != 0, control != 0);
    }
    if (!key.empty()) return key;
  }
  return "";
}

}  // namespace platform::web

#include "frontends/web/wasm/web_keyboard.h"

#include <cstdlib>
#include <memory>

#include "frontends/web/dom_keys.h"
#include "frontends/web/wasm/page_bridge.h"
#include "platform/input_method_text.h"

namespace platform::web {

namespace {

// With nothing blinking the program still looks up now and then, as the window's does, so that
// a page that lost an event never waits for ever.
constexpr int kIdleWaitMilliseconds = 1000;

}  // namespace

WebKeyboard::WebKeyboard(const screen::Screen& screen, WebCanvas& canvas,
                         std::function<void()> beforeWait)
    : FrontEndKeyboard(screen), canvas_(canvas), beforeWait_(std::move(beforeWait)) {}

void WebKeyboard::ExpectInput(InputKind kind, int row, int column) {
  // Keys committed together belong to the question they were typed at.
  if (kind != kind_) committedKeys_.clear();
  kind_ = kind;
  textRow_ = row;
  textColumn_ = column;
  if (kind == InputKind::Keys) preedit_ = {};
  canvas_.ExpectText(row, column, screen::kColumns);
  dondon_expect_input(kind == InputKind::Text ? 1 : 0, row, column);
}

void WebKeyboard::WrapTextAt(int lastColumn) {
  canvas_.ExpectText(textRow_, textColumn_, lastColumn);
}

void WebKeyboard::RingBell() { dondon_ring_bell(); }

std::string WebKeyboard::NextKey() {
  std::string key = QueuedKey();
  if (!key.empty()) return key;
  beforeWait_();
  const int blink = canvas_.MillisecondsToNextBlink();
  dondon_wait_for_input(blink >= 0 ? blink : kIdleWaitMilliseconds);
  return QueuedKey();
}

std::string WebKeyboard::QueuedKey() {
  if (!committedKeys_.empty()) {
    std::string key(1, committedKeys_.front());
    committedKeys_.erase(0, 1);
    return key;
  }
  int kind = 0;
  int shift = 0;
  int control = 0;
  while (char* taken = dondon_take_input(&kind, &shift, &control)) {
    const std::unique_ptr<char, decltype(&std::free)> input(taken, &std::free);
    if (kind == kDondonComposition) {
      // Where keys are read there is no preedit, whatever the page's input method does.
      if (kind_ == InputKind::Text) preedit_.utf8 = input.get();
      Show(Shown());
      continue;
    }
    std::string key;
    if (kind == kDondonText && kind_ == InputKind::Keys) {
      // An input method the browser left on where keys are read: each character one key.
      preedit_ = {};
      const CommittedText keys = ToCommittedKeys(input.get());
      for (int i = 0; i < keys.dropped; ++i) RingBell();
      if (keys.bytes.empty()) continue;
      committedKeys_ = keys.bytes.substr(1);
      key = keys.bytes.substr(0, 1);
    } else if (kind == kDondonText) {
      preedit_ = {};
      const CommittedText text = ToCommittedText(input.get());
      for (int i = 0; i < text.dropped; ++i) RingBell();
      key = text.bytes;
    } else if (preedit_.utf8.empty()) {
      // While the input method composes, its keys (Enter, Backspace, the arrows) belong to it.
      key = DomKeyBytes(input.get(), shift != 0, control != 0);
    }
    if (!key.empty()) return key;
  }
  return "";
}

}  // namespace platform::web

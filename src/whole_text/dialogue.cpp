/*
 * Draws the special menu's dialogues and reads their answer. ConfirmWithEnter joins the other
 * routines in a fixed order: the clear comes first, since it would wipe the panel and messages,
 * and the wait last. No text colour is set here, so messages take the one current at the call.
 */
#include "whole_text/dialogue.h"

#include "platform/key_codes.h"
#include "screen/colours.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"

namespace whole_text {

namespace {

constexpr int kPanelLeft = 22;
constexpr int kPanelTop = 175;
constexpr int kMessagesColumn = 5;

}  // namespace

void WriteMessages(screen::Screen& screen, int column, std::initializer_list<MessageRow> rows) {
  for (const MessageRow& message : rows) {
    screen::WriteMessageAt(screen, message.row, column, message.utf8, true);
  }
}

bool ConfirmWithEnter(screen::Screen& screen, platform::Keyboard& keyboard, PanelEnd end,
                      std::initializer_list<MessageRow> rows) {
  screen.Clear();
  DrawPanel(screen, end);
  WriteMessages(screen, kMessagesColumn, rows);
  return EndsWithEnter(screen::WaitForKey(screen, keyboard));
}

void DrawPanel(screen::Screen& screen, PanelEnd end) {
  screen.DrawBox({kPanelLeft, kPanelTop, end.right, end.bottom}, screen::kMagenta);
}

bool EndsWithEnter(const std::string& key) {
  // An empty key has no last byte to read and counts as not confirmed.
  return !key.empty() && key.back() == platform::LastKeyByte(platform::Key::Enter);
}

}  // namespace whole_text

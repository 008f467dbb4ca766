/*
 * Draws a confirmation panel with its message rows and reduces the answer to one test on the last
 * byte of the key, so dialogues that word their own prompts can still share that test.
 */
#include "whole_text/dialogue.h"

#include "platform/key_codes.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"

namespace whole_text {

void WriteMessages(screen::Screen& screen, int column, std::initializer_list<MessageRow> rows) {
  for (const MessageRow& message : rows) {
    screen::WriteMessageAt(screen, message.row, column, message.utf8, true);
  }
}

bool ConfirmWithEnter(screen::Screen& screen, platform::Keyboard& keyboard, int right, int bottom,
                      std::initializer_list<MessageRow> rows) {
  screen.Clear();
  screen.DrawBox(22, 175, right, bottom, 5);
  WriteMessages(screen, 5, rows);
  return EndsWithEnter(screen::WaitForKey(screen, keyboard));
}

bool EndsWithEnter(const std::string& key) {
  // The empty check comes first because back() on an empty string is undefined.
  return !key.empty() && key.back() == platform::LastKeyByte(platform::Key::Enter);
}

}  // namespace whole_text

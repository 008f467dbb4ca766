/*
 * Shows message rows in a boxed panel on a cleared screen and turns the next key press into a yes
 * or no, where a key ending in carriage return means yes.
 */
#include "special/dialogue.h"

#include "screen/shared_routines.h"
#include "sjis/message_text.h"

void WriteMessages(screen::Screen& screen, int column, std::initializer_list<MessageRow> rows) {
  for (const MessageRow& message : rows) {
    screen.Locate(message.row, column);
    screen.Print(sjis::MessageText(message.utf8), true);
  }
}

bool ConfirmWithEnter(screen::Screen& screen, platform::Keyboard& keyboard, int right, int bottom,
                      std::initializer_list<MessageRow> rows) {
  screen.Clear();
  screen.DrawBox(22, 175, right, bottom, 5);
  WriteMessages(screen, 5, rows);
  return EndsWithEnter(screen::WaitForKey(keyboard));
}

// An empty key counts as a no, and testing for it first keeps back() off an empty string.
bool EndsWithEnter(const std::string& key) { return !key.empty() && key.back() == '\r'; }

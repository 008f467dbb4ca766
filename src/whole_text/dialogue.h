// What the special menu's dialogues share: their messages, the panel and the Enter test.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "screen/screen.h"

namespace whole_text {

struct MessageRow {
  int row;
  std::string_view utf8;
};

// Writes each message at its row and `column`, ending the line, in the current colour.
void WriteMessages(screen::Screen& screen, int column, std::initializer_list<MessageRow> rows);

// Where the outlined panel of a dialogue ends to the right and below; its top left corner is
// the same for every dialogue.
struct PanelEnd {
  int right;
  int bottom;
};

// The panel of the confirmations before the special menu's operations.
inline constexpr PanelEnd kConfirmationPanel{410, 220};

void DrawPanel(screen::Screen& screen, PanelEnd end);

// Clears the screen, draws the panel to `end`, writes `rows` at column 5 and waits for a key:
// true when it is Enter.
bool ConfirmWithEnter(screen::Screen& screen, platform::Keyboard& keyboard, PanelEnd end,
                      std::initializer_list<MessageRow> rows);

// True when the key's last byte is Enter (13), as every confirmation of the menu tests it.
bool EndsWithEnter(const std::string& key);

}  // namespace whole_text

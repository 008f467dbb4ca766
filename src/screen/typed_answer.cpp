#include "screen/typed_answer.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/key_codes.h"
#include "sjis/message_text.h"
#include "sjis/sjis.h"

namespace screen {

namespace {

constexpr std::string_view kRetryNotice = "再入力してください";

// Erases the last whole character of the typed line, on the screen as well.
void EraseLastCharacter(Screen& screen, std::string& line) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < line.size(); i = sjis::NextChar(line, i)) last = i;
  const int width = static_cast<int>(line.size() - last);
  line.erase(last);
  const int row = screen.Row();
  const int column = screen.Column() - width;
  screen.Locate(row, column);
  screen.Print(std::string(width, ' '), false);
  screen.Locate(row, column);
}

// Whether Esc leaves the question or is ignored as the other control codes are.
enum class OnEsc { kIgnore, kLeave };

// Reads one line from the keyboard with echo from the cursor on, up to Enter. The line stays
// on the cursor's row and never reaches column 80, so that the line end after it is the one
// that moves on (and scrolls on row 19); a character that does not fit rings the bell.
// Backspace erases the last character; other control codes and special keys are ignored, and
// so is Esc unless it leaves (nullopt). A read that brings several characters at once (a word
// of the input method, keys in one burst) is taken character by character; Enter or a leaving
// Esc among them ends the line and the rest is dropped. The keyboard hears before every read
// what the line takes and where the next character goes.
std::optional<std::string> ReadTypedLine(Screen& screen, platform::Keyboard& keyboard,
                                         platform::InputKind kind, OnEsc onEsc) {
  const std::size_t room = static_cast<std::size_t>(kColumns - screen.Column());
  std::string line;
  for (;;) {
    keyboard.ExpectInput(kind, screen.Row(), screen.Column());
    const std::string key = keyboard.ReadKey();
    bool overflow = false;
    for (std::size_t i = 0; i < key.size(); i = sjis::NextChar(key, i)) {
      const char byte = key[i];
      if (byte == '\0') {
        ++i;  // a special key: its code byte goes with it
      } else if (byte == platform::LastKeyByte(platform::Key::Enter)) {
        return line;
      } else if (byte == platform::LastKeyByte(platform::Key::Escape) && onEsc == OnEsc::kLeave) {
        return std::nullopt;
      } else if (byte == platform::LastKeyByte(platform::Key::Backspace)) {
        if (!line.empty()) EraseLastCharacter(screen, line);
      } else if (static_cast<unsigned char>(byte) >= 32 && byte != 127) {
        const std::string_view character = sjis::CharAt(key, i);
        if (line.size() + character.size() > room) {
          overflow = true;
        } else {
          line += character;
          screen.Print(character, false);
        }
      }
      if (i >= key.size()) break;
    }
    if (overflow) screen.Bell();
  }
}

// The typed line as one field: half-width spaces around it dropped and a pair of double quotes
// enclosing it removed (the spaces inside them kept). A comma outside double quotes refuses it.
std::optional<std::string> TypedField(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  line = line.substr(first, line.find_last_not_of(' ') - first + 1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); i = sjis::NextChar(line, i)) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ',' && !quoted) return std::nullopt;
  }
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
    line = line.substr(1, line.size() - 2);
  }
  return std::string(line);
}

// A number answer: an optional sign, digits, and an optional point with digits after it, with
// at least one digit ("12", "-3", "+0.5", ".5", "7."). Anything else is not a number.
std::optional<double> TypedNumber(std::string_view field) {
  if (field.empty()) return 0.0;
  std::string_view digits = field;
  if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
  bool anyDigit = false;
  bool point = false;
  for (const char c : digits) {
    if (c >= '0' && c <= '9') {
      anyDigit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  double value = 0;
#if defined(_LIBCPP_VERSION)
  // libc++ (clang's, Emscripten's) has no floating-point from_chars; the digits and the one
  // point checked above are read alike by strtod in the "C" locale the program runs in.
  value = std::strtod(std::string(digits).c_str(), nullptr);
#else
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
#endif
  return field.front() == '-' && value != 0 ? -value : value;
}

// Asks until `accept` takes the answer; every refusal writes the notice on a new line and
// asks the same prompt again on the line after it. Esc, where it leaves, gives nullopt after
// the same line end as Enter.
template <typename Accept>
auto Ask(Screen& screen, platform::Keyboard& keyboard, std::string_view prompt,
         platform::InputKind kind, OnEsc onEsc, Accept accept)
    -> decltype(accept(std::string_view())) {
  for (;;) {
    screen.Print(prompt, false);
    screen.Print("? ", false);
    const std::optional<std::string> line = ReadTypedLine(screen, keyboard, kind, onEsc);
    screen.Print("", true);
    if (!line) return std::nullopt;
    if (auto answer = accept(*line)) return answer;
    screen.Print(sjis::MessageText(kRetryNotice), true);
  }
}

}  // namespace

std::string AskTypedText(Screen& screen, platform::Keyboard& keyboard, std::string_view prompt) {
  return *Ask(screen, keyboard, prompt, platform::InputKind::Text, OnEsc::kIgnore, TypedField);
}

std::optional<std::string> AskTypedTextOrLeave(Screen& screen, platform::Keyboard& keyboard,
                                               std::string_view prompt) {
  return Ask(screen, keyboard, prompt, platform::InputKind::Text, OnEsc::kLeave, TypedField);
}

double AskTypedNumber(Screen& screen, platform::Keyboard& keyboard, std::string_view prompt) {
  return *Ask(screen, keyboard, prompt, platform::InputKind::Keys, OnEsc::kIgnore,
              [](std::string_view line) -> std::optional<double> {
                const std::optional<std::string> field = TypedField(line);
                if (!field) return std::nullopt;
                return TypedNumber(*field);
              });
}

}  // namespace screen

/*
 * Turns script text into a list of steps in one pass, stopping at the first error. Run alternates
 * between skipping blanks and reading one token; Token picks the reader by the first character,
 * and strings and named keys pass their bytes to Keys, which makes a step of them or adds them to
 * the open burst. The cursor, the line count and the burst state are members shared by these
 * methods. A failure is recorded rather than thrown, and a non-empty error message ends the loop.
 */
#include "frontends/replay/script.h"

#include <optional>

#include "platform/key_codes.h"
#include "sjis/sjis.h"

namespace platform {

namespace {

// Names match exactly, case included. The S- prefix is stripped only after the fixed names and
// control keys were tried, so it works for F1 to F10 alone: "S-F3" is looked up as shifted F3,
// "S-Up" gives nullopt.
std::optional<std::string> NamedKeyBytes(std::string_view name) {
  struct Named {
    std::string_view name;
    Key key;
  };
  static constexpr Named kKeys[] = {
      {"Up", Key::Up},        {"Down", Key::Down},     {"Left", Key::Left},
      {"Right", Key::Right},  {"RollUp", Key::RollUp}, {"RollDown", Key::RollDown},
      {"Ins", Key::Insert},   {"Del", Key::Delete},    {"Home", Key::Home},
      {"BS", Key::Backspace}, {"Tab", Key::Tab},       {"Enter", Key::Enter},
      {"Esc", Key::Escape},
  };
  for (const auto& named : kKeys) {
    if (named.name == name) return std::string(KeyBytes(named.key));
  }
  if (name.size() == 3 && name.starts_with("C-") && name[2] >= 'A' && name[2] <= 'Z') {
    return std::string(1, ControlKeyByte(name[2]));
  }
  const bool shift = name.starts_with("S-");
  if (shift) name.remove_prefix(2);
  for (int number = 1; number <= 10; ++number) {
    if (name == "F" + std::to_string(number))
      return std::string(KeyBytes(FunctionKey(number, shift)));
  }
  return std::nullopt;
}

// The name becomes part of a file name, so path separators are refused, and with no leading dot
// ".." cannot pass.
bool IsSnapshotName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '-' && c != '_' && c != '.') return false;
  }
  return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::variant<std::vector<ScriptStep>, ScriptError> Run() {
    while (error_.message.empty() && SkipSpaceAndComments()) Token();
    // The opening line is reported, since the end of the text does not tell where the burst began.
    if (error_.message.empty() && inBurst_) Fail(burstLine_, "a burst \"[\" is never closed");
    if (!error_.message.empty()) return error_;
    return steps_;
  }

 private:
  // False at the end of the text.
  bool SkipSpaceAndComments() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '#') {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else if (IsSpace(c)) {
        // Lines are counted only here: tokens do not run past a newline, and a comment leaves its
        // newline for this branch.
        if (c == '\n') ++line_;
        ++at_;
      } else {
        return true;
      }
    }
    return false;
  }

  void Token() {
    const char c = text_[at_];
    if (c == '"') {
      String();
    } else if (c == '<') {
      Angle();
    } else if (c == '[') {
      ++at_;
      if (inBurst_) return Fail(line_, "a burst \"[\" inside a burst");
      inBurst_ = true;
      burstLine_ = line_;
      burst_.clear();
    } else if (c == ']') {
      ++at_;
      if (!inBurst_) return Fail(line_, "\"]\" without a burst \"[\" before it");
      if (burst_.empty()) return Fail(line_, "an empty burst \"[ ]\"");
      inBurst_ = false;
      steps_.push_back({ScriptStep::Kind::Keys, burst_});
    } else {
      std::size_t end = at_;
      while (end < text_.size() && !IsSpace(text_[end])) ++end;
      Fail(line_, "unknown token \"" + std::string(text_.substr(at_, end - at_)) + "\"");
    }
  }

  void String() {
    std::string utf8;
    // Starts after the opening quote. An escape takes one extra step, so a backslash and a quote
    // add just the quote and do not end the string. A newline or the end of the text stops the
    // loop without a closing quote, which the check below reports.
    for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
      char c = text_[at_];
      if (c == '\n') break;
      if (c == '\\') {
        const char escaped = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
        if (escaped != '"' && escaped != '\\') return Fail(line_, "unknown escape in a string");
        c = escaped;
        ++at_;
      }
      utf8 += c;
    }
    if (at_ >= text_.size() || text_[at_] != '"') return Fail(line_, "unterminated string");
    ++at_;
    if (utf8.empty()) return Fail(line_, "an empty string is no key");
    const auto bytes = sjis::FromUtf8(utf8);
    if (!bytes) return Fail(line_, "\"" + utf8 + "\" has a character without a Shift-JIS form");
    Keys(*bytes);
  }

  void Angle() {
    const std::size_t end = text_.find_first_of(">\n", at_);
    if (end == std::string_view::npos || text_[end] != '>') {
      // If neither character was found, end is npos and substr cuts the oversized count at the end
      // of the text.
      return Fail(line_,
                  "unterminated key name \"" + std::string(text_.substr(at_, end - at_)) + "\"");
    }
    const std::string_view name = text_.substr(at_ + 1, end - at_ - 1);
    at_ = end + 1;
    if (name.starts_with("snap:")) {
      const std::string_view snapshot = name.substr(5);
      if (!IsSnapshotName(snapshot))
        return Fail(line_, "bad snapshot name <" + std::string(name) + ">");
      if (inBurst_) return Fail(line_, "a snapshot inside a burst");
      steps_.push_back({ScriptStep::Kind::Snapshot, std::string(snapshot)});
      return;
    }
    const auto bytes = NamedKeyBytes(name);
    if (!bytes) return Fail(line_, "unknown key <" + std::string(name) + ">");
    Keys(*bytes);
  }

  void Keys(const std::string& bytes) {
    if (inBurst_) {
      burst_ += bytes;
    } else {
      steps_.push_back({ScriptStep::Kind::Keys, bytes});
    }
  }

  void Fail(int line, std::string message) {
    // The first error wins, and a message must not be empty, because Run and Fail test it to see
    // whether anything failed.
    if (error_.message.empty()) error_ = ScriptError{line, std::move(message)};
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool inBurst_ = false;
  int burstLine_ = 0;
  std::string burst_;
  std::vector<ScriptStep> steps_;
  ScriptError error_;
};

}  // namespace

std::variant<std::vector<ScriptStep>, ScriptError> ParseScript(std::string_view utf8) {
  return Parser(utf8).Run();
}

}  // namespace platform

/*
 * Answers the argument handling that programs share. AnswerHelpOrVersion looks at the first
 * argument alone and gives a status when it has answered, none when the program should go on; a
 * refusal takes one line of text, such as ValueWanted or UnknownOption builds, and puts the usage
 * after it. Nothing here ends the process: the caller must exit with the status it gets.
 */
#include "frontends/host/program_arguments.h"

namespace platform {
namespace {

void WriteSynopsis(const ProgramUsage& program, std::ostream& out) {
  std::string_view lines = program.synopsis;
  for (bool first = true; !lines.empty(); first = false) {
    const std::size_t end = lines.find('\n');
    out << (first ? "使い方 / usage: " : "                 ") << program.name << ' '
        << lines.substr(0, end) << '\n';
    // On the last line `end` is npos, and npos + 1 would wrap to 0 and print that line for ever,
    // so the rest is emptied instead. "a\nb" gives two lines, and so does "a\nb\n".
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
  }
}

}  // namespace

std::string_view ProjectVersion() { return DONDON_VERSION; }

std::optional<int> AnswerHelpOrVersion(const ProgramUsage& program,
                                       std::span<const std::string_view> args, std::ostream& out) {
  // front() of an empty span is undefined, so this test comes first.
  if (args.empty()) return std::nullopt;
  if (args.front() == "--help") {
    WriteSynopsis(program, out);
    out << '\n'
        << program.about
        << "  --help                  この説明 / this help\n"
           "  --version               版 / the version\n";
  } else if (args.front() == "--version") {
    out << program.name << ' ' << ProjectVersion() << '\n';
  } else {
    return std::nullopt;
  }
  return 0;
}

std::string ValueWanted(std::string_view option, std::string_view what, std::string_view given) {
  std::string said = std::string(option) + " のあとには " + std::string(what) + " を書きます";
  if (!given.empty()) said += "（" + std::string(given) + " ではなく）";
  return said;
}

std::string UnknownOption(std::string_view option) {
  return "知らないオプションです: " + std::string(option);
}

int RefuseArguments(const ProgramUsage& program, std::string_view what, std::ostream& err) {
  err << program.name << ": " << what << '\n';
  WriteSynopsis(program, err);
  err << "くわしくは / more: " << program.name << " --help\n";
  return kWrongArguments;
}

}  // namespace platform

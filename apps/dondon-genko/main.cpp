// dondon-genko: compositions laid out on manuscript paper (原稿用紙), as PDF, SVG or text.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/document.h"
#include "files/foreign_composition.h"
#include "frontends/host/genko_pdf/manuscript_pdf.h"
#include "frontends/host/host_output_folder.h"
#include "frontends/host/program_arguments.h"
#include "frontends/host/whole_file.h"
#include "genko/manuscript_layout.h"
#include "genko/manuscript_svg.h"
#include "genko/manuscript_text.h"
#include "genko/output_names.h"
#include "platform/disk.h"
#include "sjis/sjis.h"

namespace {

namespace fs = std::filesystem;

// Lays out each composition named on the command line on manuscript paper and writes it as a PDF,
// as one SVG file a sheet, or as text on standard output. The arguments become one Options value,
// which the later steps read and do not change. main settles the outputs' file stems before it
// sets up the output folder, then reads one file at a time and either prints its layout or passes
// it to WriteSheets. A file that is refused is reported on standard error and turns the exit
// status to 1, while the files after it are still handled.
constexpr int kRefused = 1;
// The defaults told in this text are written by hand. Those of the output kind and the folder have
// to agree with Options, the others with genko::Settings, whose values stand when no option
// changes them.
constexpr platform::ProgramUsage kUsage = {
    "dondon-genko",
    "[--out DIR] [--pdf|--svg] [SETTING]... FILE...\n"
    "--text [SETTING]... FILE",
    "作文を原稿用紙に書きます。PDF（ふつう）か、1枚ずつの SVG か、--text で文字の並びに。\n"
    "Writes compositions on manuscript paper: as PDF, one SVG file a sheet, or --text as text.\n"
    "\n"
    "  --out DIR               書いたファイルは DIR へ / the files go into DIR (default: .)\n"
    "  --pdf | --svg           PDF か SVG か / PDF (the default) or SVG\n"
    "  --text                  ひとつの FILE の並びを画面に / one FILE's layout on standard "
    "output\n"
    "SETTING:\n"
    "  --paper a4|b4           用紙 / the paper (default: a4)\n"
    "  --grid green|red        マスの色 / the grid's colour (default: green)\n"
    "  --title-indent 2|3      題名の前のあき / empty squares before the title (default: 2)\n"
    "  --indent-brackets       かぎで始まる段落も下げる / indent a paragraph opening a bracket\n"
    "  --hang-below            句読点をマスの下に / hang marks below the grid\n"
    "  --no-small-kana-first   小さい字を行の頭に置かない / no small kana first on a line\n"};

enum class Output { kPdf, kSvg, kText };

// The initialisers are the defaults for options not given. Only files has none that would do, so
// ParseOptions refuses an empty list.
struct Options {
  Output output = Output::kPdf;
  fs::path outDirectory = ".";
  genko::Settings settings;
  std::vector<fs::path> files;
};

// The options, or what is wrong with them.
std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> args) {
  Options options;
  for (std::size_t index = 0; index < args.size(); ++index) {
    const std::string_view arg = args[index];
    // Takes the argument after the option and moves index onto it, so that the loop does not read
    // it again as an option or a file. Whatever stands there is taken: in "--out --svg" the folder
    // is named --svg. An option that comes last gets nothing.
    const auto value = [&]() -> std::optional<std::string_view> {
      if (index + 1 < args.size()) return args[++index];
      return std::nullopt;
    };
    // An absent value equals neither word, so a missing value and an unknown one both come back as
    // nothing. With "--paper a5" the a5 is used up, matches neither a4 nor b4, and the caller
    // returns the message from wants.
    const auto oneOf = [&](std::string_view first, std::string_view second) {
      const auto chosen = value();
      return chosen == first || chosen == second ? chosen : std::nullopt;
    };
    const auto wants = [&arg](std::string_view what) { return platform::ValueWanted(arg, what); };
    if (arg == "--pdf") {
      options.output = Output::kPdf;
    } else if (arg == "--svg") {
      options.output = Output::kSvg;
    } else if (arg == "--text") {
      options.output = Output::kText;
    } else if (arg == "--out") {
      const auto directory = value();
      if (!directory) return wants("フォルダ");
      options.outDirectory = *directory;
    } else if (arg == "--paper") {
      const auto paper = oneOf("a4", "b4");
      if (!paper) return wants("a4 か b4");
      options.settings.paper = paper == "a4" ? genko::Paper::kA4 : genko::Paper::kB4;
    } else if (arg == "--grid") {
      const auto colour = oneOf("green", "red");
      if (!colour) return wants("green か red");
      options.settings.colour =
          colour == "red" ? genko::GridColour::kRed : genko::GridColour::kGreen;
    } else if (arg == "--title-indent") {
      const auto squares = oneOf("2", "3");
      if (!squares) return wants("2 か 3");
      options.settings.titleIndent = squares == "2" ? 2 : 3;
    } else if (arg == "--indent-brackets") {
      options.settings.indentOpeningBracket = true;
    } else if (arg == "--hang-below") {
      options.settings.hanging = genko::HangingPlace::kBelowGrid;
    } else if (arg == "--no-small-kana-first") {
      options.settings.smallKanaStartLine = false;
    } else if (arg.starts_with("--")) {
      // Two dashes mark an option; an argument such as -x goes to the files below.
      return platform::UnknownOption(arg);
    } else {
      options.files.emplace_back(arg);
    }
  }
  if (options.files.empty()) return "作文のファイルがありません";
  // Tested after the loop because the last of --pdf, --svg and --text wins: "--text a b --svg" is
  // accepted with its two files.
  if (options.output == Output::kText && options.files.size() != 1) {
    return "--text で並べるファイルはひとつです";
  }
  return options;
}

void Say(const fs::path& file, std::string_view message) {
  std::cerr << "dondon-genko: " << file.string() << ": " << message << '\n';
}

// The composition in `file`, or nothing after saying why it cannot be one.
std::unique_ptr<document::Document> ReadCompositionFile(const fs::path& file) {
  const platform::FileBytes bytes = platform::ReadRegularFile(file, platform::kLongestFile);
  if (const auto* why = std::get_if<platform::Unread>(&bytes)) {
    Say(file, platform::UnreadReason(*why, files::kTooLargeReason));
    return nullptr;
  }
  auto read = files::ReadForeignComposition(std::get<std::string>(bytes),
                                            files::MissingCharacters::Substitute);
  if (const auto* refused = std::get_if<files::ForeignRefusal>(&read)) {
    Say(file, refused->reason);
    return nullptr;
  }
  files::ForeignComposition& composition = std::get<files::ForeignComposition>(read);
  // Substituted characters bring a notice only; the document is still returned.
  if (composition.substituted > 0) {
    Say(file,
        "Shift-JIS にない文字 " + std::to_string(composition.substituted) + "こを〓にしました");
  }
  // composition is a reference into read, so the pointer has to be moved out explicitly. The
  // caller then owns the document.
  return std::move(composition.document);
}

// Lists the characters for a message, each with its code point: 〓 becomes "〓 (U+3013)", and the
// next follows after a comma.
std::string Missing(const std::vector<std::string>& characters) {
  std::string named;
  for (const std::string& character : characters) {
    std::size_t end = 0;
    char code[16];
    // A character that does not decode is shown as U+FFFD. A 32-bit value takes at most ten
    // characters and the ending zero here, so code is long enough.
    std::snprintf(code, sizeof code, "U+%04X",
                  static_cast<unsigned>(sjis::DecodeUtf8(character, end).value_or(0xFFFD)));
    named += (named.empty() ? "" : ", ") + character + " (" + code + ")";
  }
  return named;
}

// True for a sheet's name of the SVG output `stem`: stem-1.svg, stem-2.svg and so on.
bool IsSheetOf(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem) || !name.ends_with(".svg")) return false;
  // When stem and ".svg" overlap in name, the length wraps round to a huge number and substr stops
  // at the end of name. For the name x.svg and the stem x.s the rest is "vg", a tail of ".svg",
  // which cannot begin with the dash wanted below.
  const std::string_view rest = name.substr(stem.size(), name.size() - stem.size() - 4);
  // At least one digit has to follow the dash, and nothing but digits. For the stem x, x-12.svg
  // leaves "-12" and matches, while x-1-2.svg leaves "-1-2" and does not, so it stays with the
  // stem x-1.
  return rest.size() > 1 && rest[0] == '-' &&
         rest.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// The sheets of one composition written as `stem` into the folder, in place together; an
// earlier run's sheets of that name that are no longer made go. False when nothing was written.
bool WriteSheets(const fs::path& file, const document::Document& document, const std::string& stem,
                 const Options& options, platform::OutputFolder& folder) {
  std::size_t sheets = 0;
  std::string first;
  // Stays empty for a PDF, so Commit is then given no test for earlier sheets.
  std::function<bool(std::string_view)> earlier;
  if (options.output == Output::kSvg) {
    // One sheet at a time: ten thousand sheets are gigabytes of drawing.
    genko::DrawSvgSheets(document, options.settings, [&](const std::string& svg) {
      // The count goes up before the name is made, so the first sheet is stem-1.svg and sheets
      // holds the total once the drawing ends.
      const std::string name = stem + "-" + std::to_string(++sheets) + ".svg";
      if (first.empty()) first = name;
      platform::OutputFile& sheet = folder.Create(name);
      sheet.Write(svg);
      sheet.Finish();
    });
    earlier = [&stem](std::string_view name) { return IsSheetOf(name, stem); };
  } else {
    const std::vector<genko::Sheet> laidOut = genko::LayOut(document, options.settings);
    sheets = laidOut.size();
    platform::ManuscriptPdf pdf = platform::PdfOfManuscript(laidOut, options.settings);
    // Tested before Create, so that no file of this composition has been started when the function
    // gives up.
    if (pdf.bytes.empty()) {
      Say(file, "PDF を作れません: 明朝体のフォント (fonts-ipaexfont-mincho) が読めません");
      return false;
    }
    if (!pdf.missing.empty()) {
      Say(file, "フォントに " + Missing(pdf.missing) + " の字がないので、四角に書きました");
    }
    first = stem + ".pdf";
    folder.Create(first).Write(pdf.bytes);
  }
  // The line on standard output comes only after this succeeds, so it does not announce files that
  // were not put in place.
  if (const auto failure = folder.Commit(earlier, {})) {
    Say(file, *failure);
    return false;
  }
  // Three SVG sheets of x in the default folder end the line with "./x-1.svg …"; a PDF names its
  // one file without the dots, however many sheets it has.
  std::cout << file.string() << ": 原稿用紙 " << sheets << "枚、"
            << (options.outDirectory / first).string()
            << (sheets > 1 && options.output == Output::kSvg ? " …" : "") << '\n';
  return true;
}

// True when an output named `stem` would lie where one of the inputs lies: x.pdf given and x.pdf
// made, or x-2.svg given and the second sheet of x made. Only the folders are resolved: a link
// of an output's name in the folder is replaced, not followed.
bool WouldReplaceAnInput(const Options& options, const std::string& stem) {
  std::error_code failed;
  // Both sides are made absolute and resolved, so that "." and a full path to the same folder
  // compare equal.
  const fs::path out = fs::weakly_canonical(fs::absolute(options.outDirectory, failed), failed);
  for (const fs::path& input : options.files) {
    const fs::path absolute = fs::absolute(input, failed);
    if (fs::weakly_canonical(absolute.parent_path(), failed) != out) continue;
    const std::string name = absolute.filename().string();
    // The number of sheets is not known yet, so for SVG an input with any sheet number of this
    // stem counts as a clash.
    if (options.output == Output::kSvg ? IsSheetOf(name, stem) : name == stem + ".pdf") {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (const auto answered = platform::AnswerHelpOrVersion(kUsage, args, std::cout)) {
    return *answered;
  }
  const auto parsed = ParseOptions(args);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    return platform::RefuseArguments(kUsage, *message, std::cerr);
  }
  // Points into parsed, which has to live as long as options is used.
  const Options* options = &std::get<Options>(parsed);
  // Each output's name is settled before anything is written, so that no output is named as
  // another input's or as an input itself (x.pdf given, x.pdf made).
  const std::vector<std::string> stems = genko::OutputStems(
      options->files, [&](const std::string& stem) { return WouldReplaceAnInput(*options, stem); });
  // Stays empty for text output. The loop dereferences it only in the branch that text output
  // never reaches.
  std::optional<platform::HostOutputFolder> folder;
  if (options->output != Output::kText) folder.emplace(options->outDirectory);
  // Once set to kRefused it is not set back: with the second of three files unreadable, the third
  // is still tried and the program returns 1.
  int status = 0;
  for (std::size_t index = 0; index < options->files.size(); ++index) {
    const fs::path& file = options->files[index];
    const std::unique_ptr<document::Document> document = ReadCompositionFile(file);
    if (!document) {
      status = kRefused;
    } else if (options->output == Output::kText) {
      std::cout << genko::ManuscriptText(genko::LayOut(*document, options->settings));
    } else if (!WriteSheets(file, *document, stems[index], *options, *folder)) {
      status = kRefused;
    }
  }
  return status;
}

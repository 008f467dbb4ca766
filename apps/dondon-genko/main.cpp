// dondon-genko: compositions laid out on manuscript paper (原稿用紙), as PDF, SVG or text.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/document.h"
#include "files/foreign_composition.h"
#include "frontends/host/genko_pdf/manuscript_pdf.h"
#include "frontends/host/whole_file.h"
#include "genko/manuscript_layout.h"
#include "genko/manuscript_svg.h"
#include "genko/manuscript_text.h"
#include "sjis/sjis.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRefused = 1;
constexpr int kBadInvocation = 2;
constexpr std::string_view kUsage =
    "usage: dondon-genko [--out DIR] [--pdf|--svg] [SETTING]... FILE...\n"
    "       dondon-genko --text [SETTING]... FILE\n"
    "settings: --paper a4|b4  --grid green|red  --title-indent 2|3  --indent-brackets\n"
    "          --hang-below  --no-small-kana-first";

enum class Output { kPdf, kSvg, kText };

struct Options {
  Output output = Output::kPdf;
  fs::path outDirectory = ".";
  genko::Settings settings;
  std::vector<fs::path> files;
};

// The options, or nothing after saying what is wrong.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& args) {
  Options options;
  for (std::size_t index = 0; index < args.size(); ++index) {
    const std::string_view arg = args[index];
    const auto value = [&]() -> std::optional<std::string_view> {
      if (index + 1 < args.size()) return args[++index];
      return std::nullopt;
    };
    if (arg == "--pdf") {
      options.output = Output::kPdf;
    } else if (arg == "--svg") {
      options.output = Output::kSvg;
    } else if (arg == "--text") {
      options.output = Output::kText;
    } else if (arg == "--out") {
      const auto directory = value();
      if (!directory) return std::nullopt;
      options.outDirectory = *directory;
    } else if (arg == "--paper") {
      const auto paper = value();
      if (paper != "a4" && paper != "b4") return std::nullopt;
      options.settings.paper = paper == "a4" ? genko::Paper::kA4 : genko::Paper::kB4;
    } else if (arg == "--grid") {
      const auto colour = value();
      if (colour != "green" && colour != "red") return std::nullopt;
      options.settings.colour =
          colour == "red" ? genko::GridColour::kRed : genko::GridColour::kGreen;
    } else if (arg == "--title-indent") {
      const auto squares = value();
      if (squares != "2" && squares != "3") return std::nullopt;
      options.settings.titleIndent = squares == "2" ? 2 : 3;
    } else if (arg == "--indent-brackets") {
      options.settings.indentOpeningBracket = true;
    } else if (arg == "--hang-below") {
      options.settings.hanging = genko::HangingPlace::kBelowGrid;
    } else if (arg == "--no-small-kana-first") {
      options.settings.smallKanaStartLine = false;
    } else if (arg.starts_with("--")) {
      return std::nullopt;
    } else {
      options.files.emplace_back(arg);
    }
  }
  if (options.files.empty()) return std::nullopt;
  if (options.output == Output::kText && options.files.size() != 1) return std::nullopt;
  return options;
}

bool WriteWholeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  file.close();
  return static_cast<bool>(file);
}

void Say(const fs::path& file, std::string_view message) {
  std::cerr << "dondon-genko: " << file.string() << ": " << message << '\n';
}

// The composition in `file`, or nothing after saying why it cannot be one.
std::unique_ptr<document::Document> ReadCompositionFile(const fs::path& file) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(file);
  if (!bytes) {
    Say(file, "cannot be read");
    return nullptr;
  }
  auto read = files::ReadForeignComposition(*bytes, files::MissingCharacters::Substitute);
  if (const auto* refused = std::get_if<files::ForeignRefusal>(&read)) {
    Say(file, refused->reason);
    return nullptr;
  }
  files::ForeignComposition& composition = std::get<files::ForeignComposition>(read);
  if (composition.substituted > 0) {
    Say(file,
        "Shift-JIS にない文字 " + std::to_string(composition.substituted) + "こを〓にしました");
  }
  return std::move(composition.document);
}

std::string Missing(const std::vector<std::string>& characters) {
  std::string named;
  for (const std::string& character : characters) {
    std::size_t end = 0;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X",
                  static_cast<unsigned>(sjis::DecodeUtf8(character, end).value_or(0xFFFD)));
    named += (named.empty() ? "" : ", ") + character + " (" + code + ")";
  }
  return named;
}

// Writes the sheets of one composition; false when nothing could be written.
bool WriteSheets(const fs::path& file, const std::vector<genko::Sheet>& sheets,
                 const Options& options) {
  const fs::path stem = options.outDirectory / file.stem();
  std::vector<std::pair<fs::path, std::string>> outputs;
  if (options.output == Output::kSvg) {
    const std::vector<std::string> documents = genko::SvgSheets(sheets, options.settings);
    for (std::size_t sheet = 0; sheet < documents.size(); ++sheet) {
      outputs.emplace_back(stem.string() + "-" + std::to_string(sheet + 1) + ".svg",
                           documents[sheet]);
    }
  } else {
    platform::ManuscriptPdf pdf = platform::PdfOfManuscript(sheets, options.settings);
    if (pdf.bytes.empty()) {
      Say(file, "no PDF made: the Mincho font (fonts-ipaexfont-mincho) cannot be read");
      return false;
    }
    if (!pdf.missing.empty()) {
      Say(file, "the font has no glyph for " + Missing(pdf.missing) + "; drawn as a box");
    }
    outputs.emplace_back(stem.string() + ".pdf", std::move(pdf.bytes));
  }
  std::error_code ignored;
  fs::create_directories(options.outDirectory, ignored);
  for (const auto& [path, bytes] : outputs) {
    if (!WriteWholeFile(path, bytes)) {
      Say(path, "cannot be written");
      return false;
    }
  }
  std::cout << file.string() << ": " << sheets.size() << (sheets.size() == 1 ? " sheet" : " sheets")
            << ", " << outputs.front().first.string() << (outputs.size() > 1 ? " …" : "") << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
  if (!options) {
    std::cerr << kUsage << '\n';
    return kBadInvocation;
  }
  int status = 0;
  for (const fs::path& file : options->files) {
    const std::unique_ptr<document::Document> document = ReadCompositionFile(file);
    if (!document) {
      status = kRefused;
      continue;
    }
    const std::vector<genko::Sheet> sheets = genko::LayOut(*document, options->settings);
    if (options->output == Output::kText) {
      std::cout << genko::ManuscriptText(sheets);
    } else if (!WriteSheets(file, sheets, *options)) {
      status = kRefused;
    }
  }
  return status;
}

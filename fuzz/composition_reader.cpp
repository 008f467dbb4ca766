// Any bytes as a composition file: read into the document and saved again, they give exactly
// the bytes the format's reading rules predict, worked out here on their own, byte by byte; a
// file with text past line 998 is refused and changes nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/composition_file.h"
#include "fresh_ports.h"

namespace {

constexpr std::size_t kMostLines = 998;

// The lines the rules read from `bytes`, before the line limit: what comes before the first
// end byte, NUL bytes taken out; a CR ends a line and takes one LF after it along, except that a
// CR right after a lone LF (one no CR ended a line with) stays in the line, as the LF does.
std::vector<std::string> ExpectedLines(std::string_view bytes) {
  std::string kept;
  for (const char byte : bytes) {
    if (byte == '\x1a') break;
    if (byte != '\0') kept += byte;
  }
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  bool afterLoneLineFeed = false;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i] == '\r' && !afterLoneLineFeed) {
      lines.push_back(line);
      line.clear();
      open = false;
      if (i + 1 < kept.size() && kept[i + 1] == '\n') ++i;
      continue;
    }
    line += kept[i];
    open = true;
    afterLoneLineFeed = kept[i] == '\n';
  }
  if (open) lines.push_back(line);
  return lines;
}

// The bytes of the file saved right after loading `bytes`, nullopt when the file is refused.
std::optional<std::string> ExpectedSave(std::string_view bytes) {
  std::vector<std::string> lines = ExpectedLines(bytes);
  for (std::size_t i = kMostLines; i < lines.size(); ++i) {
    if (!lines[i].empty()) return std::nullopt;  // a save would cut the text
  }
  if (lines.size() > kMostLines) lines.resize(kMostLines);
  lines.emplace_back();  // a loaded document ends with one empty paragraph
  std::string saved;
  for (const std::string& line : lines) saved += line + "\r\n";
  return saved + '\x1a';
}

void Fail(const char* what) {
  std::fprintf(stderr, "composition reader: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzzing::Ports& ports = fuzzing::NewPorts();
  program::Program program(ports.screen, ports.keyboard, ports.disk, ports.printer, ports.clock);
  program.document.LineCount = 7;
  program.FileName = "a:\\IN.TXT";
  ports.disk.AddFile(program.FileName, bytes);
  ports.keyboard.Push("x");  // for the prompt after a refusal

  const std::optional<std::string> expected = ExpectedSave(bytes);
  const bool read = files::ReadComposition(program);
  if (read != expected.has_value()) Fail(read ? "a file past line 998 was read" : "refused");
  if (!read) {
    if (program.document.LineCount != 7) Fail("a refused file changed LineCount");
    for (const std::string& slot : program.document.TextBuffer) {
      if (!slot.empty()) Fail("a refused file changed the text");
    }
    return 0;
  }
  if (!program.document.TextBuffer[0].empty()) Fail("slot 0 holds text");
  if (files::SaveComposition(program, "a:\\OUT.TXT") != platform::kDiskOk) Fail("the save failed");
  if (const std::string* out = ports.disk.File("a:\\OUT.TXT"); out == nullptr || *out != *expected)
    Fail("saved bytes differ from the rules");
  return 0;
}

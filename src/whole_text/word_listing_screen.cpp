#include "whole_text/word_listing_screen.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/composition_format.h"
#include "files/file_name_entry_screen.h"
#include "platform/dos_names.h"
#include "screen/colours.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "screen/typed_answer.h"
#include "sjis/message_text.h"
#include "whole_text/dialogue.h"
#include "whole_text/word_listing.h"

namespace whole_text {

namespace {

constexpr screen::Place kWordQuestion{8, 5};

// A listing name names a drive and is not the composition's own name as written.
bool IsListingName(std::string_view name, std::string_view compositionName) {
  // The length test guards name[1]. "B:LIST" has its colon at index 1 and can pass, while "LIST"
  // is refused.
  return name.size() >= 2 && name[1] == ':' && !platform::SameName(name, compositionName);
}

// The listing's name; nullopt when the child left the question.
std::optional<std::string> AskListingName(program::Program& program) {
  for (;;) {
    int existingFile = 0;
    std::optional<std::string> name = files::EnterFileName(program, existingFile);
    if (!name || IsListingName(*name, program.FileName)) return name;
  }
}

// Wider than the other confirmations' panel, for the listing's longer lines.
constexpr PanelEnd kListingPanel{420, 220};

}  // namespace

void WriteWordListing(program::Program& program) {
  screen::Screen& screen = program.screen;
  const bool confirmed =
      ConfirmWithEnter(screen, program.keyboard, kListingPanel,
                       {{10, "D(^_^)D  ことばのつかいかたをしらべるよ。"},
                        {11, "         いちらんひょうをつくるからね。"},
                        {13, "     　  いちらんひょうは、べつの作文ファイルにします。"},
                        {14, "       　よみこんで見てください。"},
                        {16, "　　　   ほんとうにやりますか。やるならリターンキーをおしてね。"},
                        {17, "　　　   やめるときはべつのキーをおしてください。"}});
  screen.Clear();
  if (!confirmed) return;
  screen.Locate(kWordQuestion.row, kWordQuestion.column);
  const std::string word = screen::AskTypedText(screen, program.keyboard,
                                                sjis::MessageText("しらべることばはなんですか"));
  WriteMessages(screen, 20, {{10, "D^_^D　いちらんひょうのなまえをきめてね。"}});
  const std::optional<std::string> listingName = AskListingName(program);
  screen.Clear();
  if (!listingName) return;  // back to the composition, nothing written

  screen.SetColour(screen::kBlinking + screen::kGreen);
  WriteMessages(screen, 15, {{11, "い ま し ら べ て い ま す ！"}});
  screen.SetColour(screen::kWhite);
  const std::vector<std::string> listing =
      WordListingLines(program.document, word, program.FileName, program.clock.Today());
  if (files::WriteCompositionFile(program.disk, *listingName, listing) == platform::kDiskOk) return;
  // The file is written whole or not at all, so a failed write leaves no half listing behind.
  screen.Clear();
  WriteMessages(screen, 5,
                {{10, "P(+_+)P  いちらんひょうのファイルがかけなかったよ。"},
                 {11, "         ディスクやファイルのなまえをたしかめてね。"}});
  screen::WaitForAnyKey(screen, program.keyboard);
}

}  // namespace whole_text

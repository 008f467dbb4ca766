#include "frontends/web/imported_composition.h"

#include <variant>

#include "files/foreign_composition.h"

namespace platform::web {

namespace {

// The reader's reason as the child reads it: in kana, the characters a child can mend named.
std::string ChildLine(const files::ForeignRefusal& refusal) {
  switch (refusal.kind) {
    case files::RefusedAs::TooLarge:
    case files::RefusedAs::TooLong:
      return "このファイルは ながすぎて よめません。";
    case files::RefusedAs::MissingCharacters:
      return "このファイルには つかえない もじが あります: " + refusal.missing;
    case files::RefusedAs::Empty:
      return "このファイルには なにも かいてありません。";
    case files::RefusedAs::NotText:
    case files::RefusedAs::NoEncoding:
    case files::RefusedAs::BrokenMark:
      break;
  }
  return "さくぶんの ファイルでは ないので よめません。";
}

}  // namespace

ImportedComposition ImportComposition(std::string_view file) {
  // A child is told which characters to change rather than finding 〓 in the text.
  auto read = files::ReadForeignComposition(file, files::MissingCharacters::Refuse);
  if (const auto* refused = std::get_if<files::ForeignRefusal>(&read)) {
    return {"", ChildLine(*refused)};
  }
  return {std::move(std::get<files::ForeignComposition>(read).text), ""};
}

}  // namespace platform::web

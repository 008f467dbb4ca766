#include "frontends/web/imported_name.h"

#include <optional>

#include "platform/dos_names.h"
#include "sjis/sjis.h"

namespace platform::web {

std::string ImportedNameRefusal(std::string_view utf8Name) {
  // The browser hands over a bare name, but a file made elsewhere may carry another system's
  // folder marks in it.
  if (utf8Name.find_first_of("/\\") != std::string_view::npos) {
    return "なまえに「/」や「\\」が ある ファイルは いれられません。";
  }
  if (utf8Name.starts_with('.')) {
    return "「.」で はじまる なまえの ファイルは かくれて みえなく なるので いれられません。";
  }
  const std::optional<std::string> name = sjis::FromUtf8(utf8Name);
  if (!name) return "なまえに つかえない もじが あるので いれられません。";
  if (!IsValidFileName(*name)) {
    return "なまえに ファイルには つかえない きごう( * ? : < > | \" + , ; = [ ] )が あるので "
           "いれられません。";
  }
  return "";
}

}  // namespace platform::web

/*
 * Puts up SDL message boxes on the parent window, one that returns a choice and one that only
 * tells. Each holds a Utf8Locale while its box is up, so the process-wide locale is switched for
 * that time and put back on return.
 */
#include "platform/sdl/sdl_close_dialog.h"

#include <clocale>
#include <string>

namespace platform {

namespace {

constexpr const char* kTitle = "DonDon Jr.";

// X's own dialogs read their text in the program's locale, "C" unless set: the text is UTF-8.
class Utf8Locale {
 public:
  // The name is copied into old_ before the switch, as a later setlocale may overwrite the string
  // the first call returned.
  Utf8Locale() : old_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "C.UTF-8"); }
  ~Utf8Locale() { std::setlocale(LC_ALL, old_.c_str()); }
  Utf8Locale(const Utf8Locale&) = delete;
  Utf8Locale& operator=(const Utf8Locale&) = delete;

 private:
  std::string old_;
};

}  // namespace

CloseAnswer AskBeforeClosing(SDL_Window* parent) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(CloseAnswer::SaveAndEnd),
       "きろくしておわる"},
      {0, static_cast<int>(CloseAnswer::EndWithoutSaving), "きろくしないでおわる"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(CloseAnswer::GoBack), "もどる"},
  };
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_WARNING,
      parent,
      kTitle,
      "作文がかわっています。きろくしてからおわりますか？\n"
      "きろくしないでおわっても、作文は RECOV ではじまるファイルにのこります。",
      SDL_arraysize(buttons),
      buttons,
      nullptr};
  int pressed = -1;
  const Utf8Locale utf8;
  // The button ids are the CloseAnswer values, so the id converts straight back. A box that
  // failed, or closed with no button pressed (-1), counts as ending without saving.
  if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return CloseAnswer::EndWithoutSaving;
  return static_cast<CloseAnswer>(pressed);
}

void TellSaveFailed(SDL_Window* parent) {
  const Utf8Locale utf8;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle,
                           "きろくできませんでした。作文はきえていません。", parent);
}

}  // namespace platform

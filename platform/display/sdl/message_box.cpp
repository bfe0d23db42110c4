#include "platform/display/sdl/message_box.h"

#include <iterator>
#include <string>

#include "platform/display/latin1.h"

namespace kelvo::display::sdl {

namespace {

constexpr Uint32 kEnterAndEscape =
    SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

constexpr SDL_MessageBoxButtonData kOkButtons[] = {
    {kEnterAndEscape, static_cast<int>(BoxAnswer::Ok), "OK"},
};
constexpr SDL_MessageBoxButtonData kYesNoButtons[] = {
    {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxAnswer::Yes), "Yes"},
    {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxAnswer::No), "No"},
};

}  // namespace

BoxAnswer ShowStopBox(SDL_Window* parent, std::string_view title, std::string_view text,
                      BoxButtons buttons) {
  const bool ok = buttons == BoxButtons::Ok;
  const std::string utf8Title = Latin1ToUtf8(title);
  const std::string utf8Text = Latin1ToUtf8(text);
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
      parent,
      utf8Title.c_str(),
      utf8Text.c_str(),
      ok ? static_cast<int>(std::size(kOkButtons)) : static_cast<int>(std::size(kYesNoButtons)),
      ok ? kOkButtons : kYesNoButtons,
      nullptr,
  };
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0)
    return ok ? BoxAnswer::Ok : BoxAnswer::No;
  return static_cast<BoxAnswer>(pressed);
}

}  // namespace kelvo::display::sdl

/*
 * Reads a window id from text and asks the X server whether that window is there, so that an id
 * can be checked before SDL is given it.
 */
#include "platform/display/sdl/foreign_window.h"

#include <charconv>

#include <X11/Xlib.h>

namespace kelvo::display::sdl {

std::optional<std::uint32_t> ParseWindowId(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
    text.remove_suffix(1);
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
  // The whole text must be the number: "12ab" and a bare "0x" stop early and give nothing, and 0
  // names no window in X.
  if (error != std::errc{} || end != text.data() + text.size() || id == 0) return std::nullopt;
  return id;
}

namespace {

int IgnoreError(::Display*, XErrorEvent*) { return 0; }

}  // namespace

bool WindowExists(std::uint32_t id) {
  ::Display* connection = XOpenDisplay(nullptr);
  if (!connection) return false;
  // Xlib's default handler would exit on BadWindow. The handler is process-wide, so the previous
  // one goes back afterwards.
  const auto previous = XSetErrorHandler(IgnoreError);
  XWindowAttributes attributes;
  const bool exists = XGetWindowAttributes(connection, id, &attributes) != 0;
  XSetErrorHandler(previous);
  XCloseDisplay(connection);
  return exists;
}

}  // namespace kelvo::display::sdl

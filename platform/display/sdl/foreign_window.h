// A window handed to the program to draw in, as screen-saver managers do on X.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvo::display::sdl {

// The environment variable that names the window.
inline constexpr const char* kForeignWindowVariable = "XSCREENSAVER_WINDOW";

// The window id written in decimal or as 0x hex; nothing for anything else.
std::optional<std::uint32_t> ParseWindowId(std::string_view text);

// Whether the X server has a window of this id. Asked on a connection of its own, as SDL takes a
// missing window for a fatal protocol error.
bool WindowExists(std::uint32_t id);

}  // namespace kelvo::display::sdl

// The colours the backend's own windows (a window's frame, the message box) share with the
// dialog's face, as the window system's default scheme has them.
#pragma once

#include <cstdint>

namespace kelvo::display::wayland {

inline constexpr std::uint32_t kFace = 0xC0C0C0;
inline constexpr std::uint32_t kLight = 0xFFFFFF;
inline constexpr std::uint32_t kShadow = 0x808080;
inline constexpr std::uint32_t kInk = 0x000000;

}  // namespace kelvo::display::wayland

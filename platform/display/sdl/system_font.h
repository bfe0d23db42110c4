// The system font: the sans-serif that fontconfig finds, DejaVu Sans first, through SDL_ttf,
// its libraries loaded and the font opened on first use, so that a program that never writes
// text never pays for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/display/display.h"

typedef struct _TTF_Font TTF_Font;

namespace kelvo::display::sdl {
struct FontLibraries;
}

namespace kelvo::display::sdl {

class SystemFont {
 public:
  SystemFont() = default;
  ~SystemFont();
  SystemFont(const SystemFont&) = delete;
  SystemFont& operator=(const SystemFont&) = delete;

  // False when the system has no sans-serif font: text then takes room and is not drawn.
  bool Available();
  FontMetrics Metrics();
  // Text is Latin-1.
  int TextWidth(std::string_view text);
  void Draw(const PixelBuffer& target, const Box& clip, int x, int y, std::string_view text,
            std::uint32_t rgb);

 private:
  // Null when the font cannot be had; the metrics then fall back to a plain estimate.
  TTF_Font* Font();

  const FontLibraries* libraries_ = nullptr;  // once tried, and found
  bool tried_ = false;
  bool ttfStarted_ = false;
  TTF_Font* font_ = nullptr;
  std::optional<FontMetrics> metrics_;
};

}  // namespace kelvo::display::sdl

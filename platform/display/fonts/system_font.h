// The system font of any backend that has no font of its own: the sans-serif that fontconfig
// finds, DejaVu Sans first, through SDL_ttf, its libraries loaded and the font opened on first
// use, so that a program that never writes text never pays for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/display.h"

typedef struct _TTF_Font TTF_Font;

namespace kelvo::display::fonts {

struct FontLibraries;

class SystemFont final : public FontRenderer {
 public:
  SystemFont() = default;
  ~SystemFont();
  SystemFont(const SystemFont&) = delete;
  SystemFont& operator=(const SystemFont&) = delete;

  // False when the system has no sans-serif font, or its libraries cannot be loaded (their
  // loader's message is then on stderr).
  bool Available() override;
  std::string WhyUnavailable() const override { return "fontconfig finds no sans-serif font"; }
  FontMetrics Metrics() override;
  int TextWidth(std::string_view text) override;
  void Draw(const PixelBuffer& target, const Box& clip, int x, int y, std::string_view text,
            std::uint32_t rgb) override;

 private:
  // Null when the font cannot be had; text then measures as MissingFont's.
  TTF_Font* Font();

  const FontLibraries* libraries_ = nullptr;  // once tried, and found
  bool tried_ = false;
  bool ttfStarted_ = false;
  TTF_Font* font_ = nullptr;
  std::optional<FontMetrics> metrics_;
  MissingFont missing_;
};

}  // namespace kelvo::display::fonts

/*
 * Measures and draws Latin-1 text with a font that is opened on first need. Metrics, TextWidth and
 * Draw all go through Font(), which loads the libraries, asks fontconfig for a file, starts
 * SDL_ttf and opens the file, and keeps the outcome, null included. Without a font, measuring
 * falls back on missing_ and Draw leaves the target alone. Text is turned into UTF-8 before
 * SDL_ttf gets it.
 */
#include "platform/display/fonts/system_font.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/display/fonts/font_libraries.h"
#include "platform/display/latin1.h"

namespace kelvo::display::fonts {

namespace {

// The dialog's metrics are made for DejaVu Sans; any sans-serif will do in its place.
constexpr const char* kFontFamilies[] = {"DejaVu Sans", "sans-serif"};
// Dialog units follow the font: at this size a settings dialog is easy to read on a 1920x1080
// screen without filling it, and eight digits fit an edit box 34 dialog units wide.
constexpr int kFontPixels = 16;
// Windows measures its dialog base unit on these.
constexpr std::string_view kAverageSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Mixes the three low bytes one by one; the top byte of the result is 0. Adding 127 rounds to
// nearest: over 3, under 0 and alpha 50 give (150 + 127) / 255 = 1, where plain division would
// give 0.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned alpha) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned a = (over >> shift) & 0xFF;
    const unsigned b = (under >> shift) & 0xFF;
    out |= ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

// The file of the font that fontconfig picks for the families, or "" when it knows no font.
std::string FindFontFile(const FontLibraries& f) {
  FcConfig* config = f.FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string file;
  FcPattern* wanted = f.FcPatternCreate();
  for (const char* family : kFontFamilies)
    f.FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  f.FcPatternAddBool(wanted, FC_SCALABLE, FcTrue);
  // fontconfig expects both substitutions before a match: the first applies the configured rules
  // and aliases, the second fills in what the pattern still leaves open.
  f.FcConfigSubstitute(config, wanted, FcMatchPattern);
  f.FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  if (FcPattern* found = f.FcFontMatch(config, wanted, &result)) {
    FcChar8* path = nullptr;
    // The path belongs to the found pattern, so it is copied into `file` before that pattern is
    // destroyed.
    if (f.FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
    f.FcPatternDestroy(found);
  }
  f.FcPatternDestroy(wanted);
  f.FcConfigDestroy(config);
  return file;
}

}  // namespace

// The font is closed before SDL_ttf is shut down. Either flag or font is set only after libraries_
// was found, so the pointer needs no test of its own.
SystemFont::~SystemFont() {
  if (font_) libraries_->TTF_CloseFont(font_);
  if (ttfStarted_) libraries_->TTF_Quit();
}

TTF_Font* SystemFont::Font() {
  if (tried_) return font_;
  // Set before the first step that can fail, so that a failure is remembered and the search is not
  // repeated for each text.
  tried_ = true;
  libraries_ = LoadFontLibraries();
  if (!libraries_) return nullptr;
  const std::string file = FindFontFile(*libraries_);
  if (file.empty()) return nullptr;
  ttfStarted_ = libraries_->TTF_Init() == 0;
  if (ttfStarted_) font_ = libraries_->TTF_OpenFont(file.c_str(), kFontPixels);
  return font_;
}

bool SystemFont::Available() { return Font() != nullptr; }

FontMetrics SystemFont::Metrics() {
  if (metrics_) return *metrics_;
  TTF_Font* font = Font();
  if (!font) return *(metrics_ = missing_.Metrics());
  const int sampleWidth = TextWidth(kAverageSample);
  const int letters = static_cast<int>(kAverageSample.size());
  // Half the letter count is added to round the average: a sample 395 pixels wide over 52 letters
  // gives (395 + 26) / 52 = 8, not 7.
  metrics_ = FontMetrics{libraries_->TTF_FontLineSkip(font), libraries_->TTF_FontAscent(font),
                         (sampleWidth + letters / 2) / letters};
  return *metrics_;
}

int SystemFont::TextWidth(std::string_view text) {
  TTF_Font* font = Font();
  if (!font) return missing_.TextWidth(text);
  int width = 0;
  int height = 0;
  if (text.empty() ||
      libraries_->TTF_SizeUTF8(font, Latin1ToUtf8(text).c_str(), &width, &height) != 0)
    return 0;
  return width;
}

void SystemFont::Draw(const PixelBuffer& target, const Box& clip, int x, int y,
                      std::string_view text, std::uint32_t rgb) {
  TTF_Font* font = Font();
  if (!font || text.empty() || !target.pixels) return;
  // Rendered in opaque white because only the alpha byte is read below, as coverage; the colour
  // comes from `rgb`.
  SDL_Surface* coverage = libraries_->TTF_RenderUTF8_Blended(font, Latin1ToUtf8(text).c_str(),
                                                             SDL_Color{255, 255, 255, 255});
  if (!coverage) return;
  // The part common to the clip, the target and the rendered text. As top is at least y and left
  // at least x, the offsets into the coverage are not negative; when nothing is common the loops
  // do not run.
  const int left = std::max({clip.x, 0, x});
  const int top = std::max({clip.y, 0, y});
  const int right = std::min({clip.x + clip.width, target.width, x + coverage->w});
  const int bottom = std::min({clip.y + clip.height, target.height, y + coverage->h});
  rgb &= 0xFFFFFF;
  for (int py = top; py < bottom; ++py) {
    // SDL's pitch counts bytes, hence the step through Uint8; the target's stride counts pixels.
    const auto* from =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(coverage->pixels) +
                                               static_cast<std::size_t>(py - y) * coverage->pitch);
    std::uint32_t* to = target.pixels + static_cast<std::size_t>(py) * target.stride;
    for (int px = left; px < right; ++px) {
      const unsigned alpha = from[px - x] >> 24;
      if (alpha == 255)
        to[px] = rgb;
      else if (alpha)
        to[px] = Blend(to[px], rgb, alpha);
    }
  }
  libraries_->SDL_FreeSurface(coverage);
}

}  // namespace kelvo::display::fonts

// SDL_ttf and fontconfig, loaded when the system font is first wanted: a program that writes no
// text (the saver) never maps them and the dozen libraries they bring, a good part of its start
// and of its resident memory. SDL_ttf renders into SDL's surfaces, which need SDL's surface
// functions alone (found through SDL_ttf's own dependency), not its video: any backend can use
// them.
#pragma once

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace kelvo::display::fonts {

struct FontLibraries {
  decltype(&::TTF_Init) TTF_Init;
  decltype(&::TTF_Quit) TTF_Quit;
  decltype(&::TTF_OpenFont) TTF_OpenFont;
  decltype(&::TTF_CloseFont) TTF_CloseFont;
  decltype(&::TTF_FontLineSkip) TTF_FontLineSkip;
  decltype(&::TTF_FontAscent) TTF_FontAscent;
  decltype(&::TTF_SizeUTF8) TTF_SizeUTF8;
  decltype(&::TTF_RenderUTF8_Blended) TTF_RenderUTF8_Blended;
  decltype(&::SDL_FreeSurface) SDL_FreeSurface;
  decltype(&::FcInitLoadConfigAndFonts) FcInitLoadConfigAndFonts;
  decltype(&::FcConfigDestroy) FcConfigDestroy;
  decltype(&::FcPatternCreate) FcPatternCreate;
  decltype(&::FcPatternDestroy) FcPatternDestroy;
  decltype(&::FcPatternAddString) FcPatternAddString;
  decltype(&::FcPatternAddBool) FcPatternAddBool;
  decltype(&::FcPatternGetString) FcPatternGetString;
  decltype(&::FcConfigSubstitute) FcConfigSubstitute;
  decltype(&::FcDefaultSubstitute) FcDefaultSubstitute;
  decltype(&::FcFontMatch) FcFontMatch;
};

// Loaded once and kept for the process; null when a library or a function of it is missing.
const FontLibraries* LoadFontLibraries();

}  // namespace kelvo::display::fonts

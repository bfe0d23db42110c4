/*
 * Opens two shared libraries at run time and fills one table of function pointers from them, so
 * that SDL_ttf and fontconfig are called through the table. The work is done on the first call of
 * LoadFontLibraries; later calls get the same answer, a failure included. The chain of lookups
 * stops at the first one that fails, and the table is handed out only when it is complete.
 */
#include "platform/display/fonts/font_libraries.h"

#include <dlfcn.h>

#include <cstdio>

namespace kelvo::display::fonts {

namespace {

constexpr const char* kTtfLibrary = "libSDL2_ttf-2.0.so.0";
constexpr const char* kFontconfigLibrary = "libfontconfig.so.1";

// What the loader says went wrong, as the program's own line: without it a missing library
// would look like a machine with no font.
bool Said() {
  if (const char* why = dlerror()) std::fprintf(stderr, "kelvo: %s\n", why);
  return false;
}

template <typename Function>
bool Bind(void* library, const char* name, Function& to) {
  to = reinterpret_cast<Function>(dlsym(library, name));
  return to != nullptr || Said();
}

void* Open(const char* library) {
  // RTLD_NOW resolves the library's functions here, so an unusable library fails at this point and
  // not in the middle of drawing; RTLD_LOCAL keeps its symbols out of the lookups of libraries
  // loaded later.
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!handle) Said();
  return handle;
}

bool Load(FontLibraries& f) {
  void* ttf = Open(kTtfLibrary);
  void* fc = ttf ? Open(kFontconfigLibrary) : nullptr;
  // The handles are never closed, so the pointers stay valid as long as the process runs.
  return ttf && fc && Bind(ttf, "TTF_Init", f.TTF_Init) && Bind(ttf, "TTF_Quit", f.TTF_Quit) &&
         Bind(ttf, "TTF_OpenFont", f.TTF_OpenFont) && Bind(ttf, "TTF_CloseFont", f.TTF_CloseFont) &&
         Bind(ttf, "TTF_FontLineSkip", f.TTF_FontLineSkip) &&
         Bind(ttf, "TTF_FontAscent", f.TTF_FontAscent) &&
         Bind(ttf, "TTF_SizeUTF8", f.TTF_SizeUTF8) &&
         Bind(ttf, "TTF_RenderUTF8_Blended", f.TTF_RenderUTF8_Blended) &&
         Bind(ttf, "SDL_FreeSurface", f.SDL_FreeSurface) &&
         Bind(fc, "FcInitLoadConfigAndFonts", f.FcInitLoadConfigAndFonts) &&
         Bind(fc, "FcConfigDestroy", f.FcConfigDestroy) &&
         Bind(fc, "FcPatternCreate", f.FcPatternCreate) &&
         Bind(fc, "FcPatternDestroy", f.FcPatternDestroy) &&
         Bind(fc, "FcPatternAddString", f.FcPatternAddString) &&
         Bind(fc, "FcPatternAddBool", f.FcPatternAddBool) &&
         Bind(fc, "FcPatternGetString", f.FcPatternGetString) &&
         Bind(fc, "FcConfigSubstitute", f.FcConfigSubstitute) &&
         Bind(fc, "FcDefaultSubstitute", f.FcDefaultSubstitute) &&
         Bind(fc, "FcFontMatch", f.FcFontMatch);
}

}  // namespace

const FontLibraries* LoadFontLibraries() {
  static FontLibraries functions{};
  // A static local is initialised once, even when threads race to it; the table stands before it
  // because Load writes into it.
  static const bool loaded = Load(functions);
  return loaded ? &functions : nullptr;
}

}  // namespace kelvo::display::fonts

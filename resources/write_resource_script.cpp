// Writes the Windows build's resource script from the module definition's name and description,
// the release's version and copyright and the dialog template the Linux build uses, so that both
// builds show the same dialog; beside it the icon, made from the icon's PNGs, and the manifest.
// Built and run on the build machine: write_resource_script OUTPUT.rc ICON.png...
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "resources/configure_dialog.h"
#include "resources/dialog_name.h"
#include "resources/icon_file.h"
#include "resources/module_names.h"
#include "resources/release.h"

namespace {

// A resource script's string: in quotes, a quote doubled.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// What the system's screen-saver settings list, and the product's name: the description after
// "SCRNSAVE :".
std::string_view SaverName(std::string_view description) {
  // The result is a view into description, so that text must outlive it. "SCRNSAVE :Clock" gives
  // "Clock"; a space after the colon would be kept, and text without a colon comes back whole.
  const std::size_t colon = description.find(':');
  return colon == std::string_view::npos ? description : description.substr(colon + 1);
}

const std::string kFourPartVersion = std::to_string(KELVO_VERSION_MAJOR) + "." +
                                     std::to_string(KELVO_VERSION_MINOR) + "." +
                                     std::to_string(KELVO_VERSION_PATCH) + ".0";

// Sharp at any scaling (the saver's dots are the screen's pixels, the dialog is scaled by the
// system), the systems it knows, and UTF-8 for the text of the system's 8-bit calls.
std::string Manifest() {
  // The raw string is interrupted around each macro, and the compiler joins neighbouring literals
  // before any + is applied. The name and description must therefore be string literals, while the
  // version, a std::string, needs the +.
  return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name=")" KELVO_MODULE_NAME R"(" version=")" +
         kFourPartVersion + R"("/>
  <description>)" KELVO_MODULE_DESCRIPTION R"(</description>
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security><requestedPrivileges><requestedExecutionLevel level="asInvoker" uiAccess="false"/></requestedPrivileges></security>
  </trustInfo>
  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">
    <application>
      <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/><!-- Windows 10 and 11 -->
      <supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/><!-- Windows 8.1 -->
      <supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/><!-- Windows 8 -->
      <supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/><!-- Windows 7 -->
    </application>
  </compatibility>
  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>
      <activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>
    </windowsSettings>
  </application>
</assembly>
)";
}

std::string VersionResource() {
  char versions[128];
  std::snprintf(versions, sizeof versions, "FILEVERSION %d,%d,%d,0\nPRODUCTVERSION %d,%d,%d,0\n",
                KELVO_VERSION_MAJOR, KELVO_VERSION_MINOR, KELVO_VERSION_PATCH, KELVO_VERSION_MAJOR,
                KELVO_VERSION_MINOR, KELVO_VERSION_PATCH);
  // The block's name is the language and code page in hexadecimal: 0409 is 0x409 and 04E4 is 1252.
  // The Translation value at the end lists the same pair, which is how readers find this block, so
  // the two must change together.
  std::string rc = std::string("1 VERSIONINFO\n") + versions +
                   "FILEOS 0x40004\nFILETYPE 1\nBEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n"
                   "    BLOCK \"040904E4\"\n    BEGIN\n";
  const std::pair<const char*, std::string_view> values[] = {
      {"FileDescription", KELVO_MODULE_DESCRIPTION},
      {"FileVersion", KELVO_VERSION},
      {"InternalName", KELVO_MODULE_NAME},
      {"LegalCopyright", KELVO_COPYRIGHT},
      {"OriginalFilename", "kelvo.scr"},
      {"ProductName", SaverName(KELVO_MODULE_DESCRIPTION)},
      {"ProductVersion", KELVO_VERSION},
  };
  for (const auto& [key, value] : values)
    rc += "      VALUE " + Quoted(key) + ", " + Quoted(value) + "\n";
  return rc +
         "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x409, "
         "1252\n  END\nEND\n\n";
}

std::string Dialog() {
  const DLGTEMPLATE& dialog = ConfigureDialogTemplate;
  // This buffer takes the numbers and the short names, and snprintf cuts off whatever exceeds it.
  // The caption and the controls' texts are appended to rc directly, so their length is not bound
  // by it.
  char line[256];
  std::snprintf(line, sizeof line, "%s DIALOG %d, %d, %d, %d\nSTYLE 0x%08X\n",
                dottime::kConfigureDialogName, dialog.x, dialog.y, dialog.cx, dialog.cy,
                static_cast<unsigned>(dialog.style));
  std::string rc = line;
  // Without a CLASS line the system uses its standard dialog class.
  if (dialog.className) rc += "CLASS " + Quoted(dialog.className) + "\n";
  rc += "CAPTION " + Quoted(dialog.caption) + "\nBEGIN\n";
  // Controls keep the template's order, because on Windows that order is also the tab order.
  for (const DLGITEMTEMPLATE& item : dialog.items) {
    // The line begins with a comma because the control's text is put before it. With two settings
    // rows the first button becomes: CONTROL "OK", 1, "BorBtn", 0x50030001, 71, 86, 32, 20.
    std::snprintf(line, sizeof line, ", %d, %s, 0x%08X, %d, %d, %d, %d\n", item.id,
                  Quoted(item.className).c_str(), static_cast<unsigned>(item.style), item.x, item.y,
                  item.cx, item.cy);
    rc += "  CONTROL " + Quoted(item.text) + line;
  }
  return rc + "END\n";
}

std::string Script(const std::string& icon, const std::string& manifest) {
  std::string rc =
      "// Generated by write_resource_script from resources/kelvo.def, the release and the dialog "
      "template.\n";
  // Only the paths go into the script; the resource compiler opens both files itself, so they must
  // exist when it runs. Icon and manifest can share the number 1 because their types differ, and 1
  // is the number under which Windows looks for a program's manifest.
  rc +=
      "1 ICON " + Quoted(icon) + "\n1 24 " + Quoted(manifest) + "\n\n";  // 24: the manifest's type
  rc += "STRINGTABLE\nBEGIN\n  1, " + Quoted(SaverName(KELVO_MODULE_DESCRIPTION)) + "\nEND\n\n";
  return rc + VersionResource() + Dialog();
}

bool ReadFile(const char* path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  bytes = read.str();
  // A file that cannot be opened has its fail bit set without the end-of-file bit, which gives
  // false. An empty file passes here and is then refused by IconFile as no PNG.
  return in.good() || in.eof();
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    std::perror(path.c_str());
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // fclose flushes what is still buffered, so a full disk may show only here. It stands before
  // written so that the file is closed even after a short write.
  return std::fclose(out) == 0 && written;
}

}  // namespace

// Reads all images and builds the icon before writing anything, so bad input leaves earlier output
// files untouched. Returns 2 for missing arguments, 1 for a failed step and 0 on success.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: write_resource_script OUTPUT.rc ICON.png...\n");
    return 2;
  }
  const std::string rc = argv[1];
  // For "out/a.rc" the last slash is at 3 and the folder is "out/". Without a slash, npos + 1
  // wraps to 0, the folder is empty and the files go to the current directory.
  const std::string folder = rc.substr(0, rc.find_last_of('/') + 1);
  std::vector<std::string> pngs(static_cast<std::size_t>(argc - 2));
  for (int i = 2; i < argc; ++i) {
    if (!ReadFile(argv[i], pngs[static_cast<std::size_t>(i - 2)])) {
      std::perror(argv[i]);
      return 1;
    }
  }
  std::string error;
  const std::string icon = dottime::IconFile(pngs, error);
  // Empty can only mean failure, since a finished icon has at least its 6 header bytes.
  if (icon.empty()) {
    std::fprintf(stderr, "write_resource_script: %s\n", error.c_str());
    return 1;
  }
  const std::string iconPath = folder + "kelvo.ico", manifestPath = folder + "kelvo.manifest";
  // The script comes last, so if the icon or the manifest cannot be written, no new script refers
  // to them.
  return WriteFile(iconPath, icon) && WriteFile(manifestPath, Manifest()) &&
                 WriteFile(rc, Script(iconPath, manifestPath))
             ? 0
             : 1;
}

/*
 * Checks that includes between the rooms of the source tree run only downwards. StatedOrder cuts
 * the levels out of the developers' text, lowest first, and UpwardIncludes takes them to build a
 * Rooms map from folder to level. It then walks the sources of each room and hands them to
 * CheckFile, which scans the lines for include directives, places both ends with PlaceOf and lets
 * WhyNot judge the pair. Breaches collect in one list of messages; no compiler or preprocessor is
 * run, so conditions are judged by their text alone.
 */
#include "tests/rooms/room_order.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace kelvo::rooms {

namespace fs = std::filesystem;

namespace {

// Inside a room, each of its folders uses only those named here, and the room's own files
// (`display.h`, `windows.h`, …); those files may use any of them. DEVELOPERS.md says so for the
// window system and the display.
const std::map<std::string, std::set<std::string>> kInnerRooms = {
    {"platform/win/core", {}},
    {"platform/win/dialogs", {"platform/win/core"}},
    {"platform/win/controls", {"platform/win/core"}},
    {"platform/display/fonts", {}},
    {"platform/display/headless", {}},
    {"platform/display/sdl", {"platform/display/fonts"}},
};

// The system's own code reaches the platform only through the API headers, so that it builds
// against the real Windows headers too.
const std::set<std::string> kSaversOwnRooms = {"saver", "timedisplay", "settings", "shell"};

// Levels count from 0 at the bottom, so a larger level may use a smaller one.
struct Place {
  std::string room;   // "platform/gdi", "saver"
  std::string inner;  // "platform/win/core", or the room itself
  int level = -1;
};

// Strips spaces only, which is enough because StatedOrder has already turned line breaks into
// spaces; a string of nothing but spaces gives "".
std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(' ');
  const auto last = s.find_last_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

class Rooms {
 public:
  Rooms(const fs::path& root, const std::vector<std::vector<std::string>>& order) {
    for (int level = 0; level < static_cast<int>(order.size()); ++level)
      for (const std::string& name : order[level]) {
        // The order names rooms without "platform/", so the tree decides: "gdi" becomes
        // "platform/gdi" if that folder exists, while "saver" stays as it is. A name with no
        // folder at all also stays bare, and UpwardIncludes reports it.
        const std::string folder =
            fs::is_directory(root / "platform" / name) ? "platform/" + name : name;
        levels_[folder] = level;
      }
  }

  const std::map<std::string, int>& Levels() const { return levels_; }

  // Where a path of the tree ("platform/win/core/focus.h") lies; none outside every room.
  std::optional<Place> PlaceOf(const std::string& path) const {
    for (const auto& [folder, level] : levels_) {
      // The added slash keeps "platform/win" from claiming "platform/win32/a.cpp".
      if (path.rfind(folder + "/", 0) != 0) continue;
      Place p{folder, folder, level};
      // No inner folder is a prefix of another, so at most one matches. A file directly in the
      // room, such as "platform/win/windows.h", keeps the room itself as its inner place.
      for (const auto& [inner, uses] : kInnerRooms)
        if (path.rfind(inner + "/", 0) == 0) p.inner = inner;
      return p;
    }
    return std::nullopt;
  }

 private:
  std::map<std::string, int> levels_;
};

// Why `from` may not include `to`, or "" when it may.
std::string WhyNot(const Place& from, const Place& to) {
  if (from.room == to.room) {
    // Two files of one room are free to include each other if they share a folder or if either
    // lies outside the named inner folders.
    if (from.inner == to.inner || from.inner == from.room || to.inner == to.room) return "";
    // The look-up cannot miss: an inner place that differs from its room was taken from the keys
    // of kInnerRooms.
    const auto uses = kInnerRooms.find(from.inner);
    if (uses->second.count(to.inner)) return "";
    return from.inner + " does not use " + to.inner;
  }
  if (to.level < from.level) return "";
  if (to.level == from.level) return from.room + " and " + to.room + " do not use each other";
  return to.room + " lies above " + from.room;
}

bool IsSource(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

// A preprocessor line's directive ("include", "ifdef", …) and what follows it; none for others.
struct Directive {
  std::string word;
  std::string rest;
};

// Accepts blanks on either side of the '#': "  # include <a.h>" gives the word "include" and the
// rest "<a.h>". A lone '#' gives none, and a directive with nothing after it has an empty rest.
std::optional<Directive> DirectiveOf(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos) return std::nullopt;
  std::size_t end = at;
  while (end < line.size() && std::isalpha(static_cast<unsigned char>(line[end]))) ++end;
  const std::size_t rest = line.find_first_not_of(" \t", end);
  return Directive{line.substr(at, end - at), rest == std::string::npos ? "" : line.substr(rest)};
}

void CheckFile(const fs::path& root, const fs::path& file, const Rooms& rooms,
               std::vector<std::string>& found) {
  const std::string path = fs::relative(file, root).generic_string();
  const std::optional<Place> from = rooms.PlaceOf(path);
  if (!from) return;
  // In code for Windows alone (a *_win32 file, the Windows build's room, a _WIN32 branch)
  // <windows.h> is the system's own.
  const bool windowsFile =
      path.find("_win32.") != std::string::npos || from->room == "platform/win32";
  // Acts as a stack with one entry per open condition, the innermost last.
  std::vector<int> branches;  // 1 Windows alone, -1 not Windows, 0 any other condition
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::optional<Directive> d = DirectiveOf(line);
    if (!d) continue;
    if (d->word == "if" || d->word == "ifdef" || d->word == "ifndef") {
      const bool win32 = d->rest.find("_WIN32") != std::string::npos;
      branches.push_back(!win32 ? 0 : d->word == "ifndef" ? -1 : 1);
      continue;
    }
    if ((d->word == "else" || d->word == "elif") && !branches.empty()) {
      // #else swaps 1 and -1, while 0 stays 0, so an unrelated condition never turns into a
      // Windows one.
      branches.back() = -branches.back();
      continue;
    }
    if (d->word == "endif" && !branches.empty()) {
      branches.pop_back();
      continue;
    }
    if (d->word != "include" || d->rest.size() < 2) continue;
    const bool angled = d->rest[0] == '<';
    const std::size_t close = d->rest.find(angled ? '>' : '"', 1);
    // Skips an include whose name is given by a macro or has no closing mark, as there is no path
    // to judge.
    if ((!angled && d->rest[0] != '"') || close == std::string::npos) continue;
    std::string target = d->rest.substr(1, close - 1);
    // One Windows branch anywhere around the line is enough, even with other conditions nested
    // inside it.
    const bool forWindows =
        windowsFile || std::find(branches.begin(), branches.end(), 1) != branches.end();
    if (angled) {
      // Angled API headers are mapped to the files in the tree that serve them, so they are judged
      // like any other include: <owl/window.h> becomes "platform/owl/window.h", and <windows.h> in
      // gdi counts as an include of win.
      if (target == "windows.h" && !forWindows)
        target = "platform/win/windows.h";
      else if (target.rfind("owl/", 0) == 0)
        target = "platform/" + target;
      else
        continue;  // the standard library and the libraries of the system
    } else if (kSaversOwnRooms.count(from->room) && target.rfind("platform/", 0) == 0) {
      // Reported whatever the levels say, so even a downward include is a breach here.
      found.push_back(path + ":" + std::to_string(number) + ": " + target +
                      ": the saver's own code reaches the platform only through <windows.h> and "
                      "<owl/...>");
      continue;
    }
    const std::optional<Place> to = rooms.PlaceOf(target);
    if (!to) {
      // Only a path whose first part is a folder of the tree is reported, such as "tests/b.h"; a
      // quoted header from elsewhere is passed over.
      if (fs::is_directory(root / fs::path(target).begin()->string()))
        found.push_back(path + ":" + std::to_string(number) + ": " + target +
                        ": lies in no room of the order");
      continue;
    }
    if (const std::string why = WhyNot(*from, *to); !why.empty())
      found.push_back(path + ":" + std::to_string(number) + ": " + target + ": " + why);
  }
}

}  // namespace

std::vector<std::vector<std::string>> StatedOrder(const std::string& developers) {
  constexpr std::string_view kOpening = "Each layer uses only the layers below it (";
  const auto start = developers.find(kOpening);
  if (start == std::string::npos) return {};
  const auto from = start + kOpening.size();
  // Without a closing bracket the chain runs to the end of the text, because substr cuts an
  // overlong length.
  std::string chain = developers.substr(from, developers.find(')', from) - from);
  // The sentence may be wrapped, and "windef and\nhandles" has to match " and " below.
  for (char& c : chain)
    if (c == '\n') c = ' ';
  std::vector<std::vector<std::string>> order;
  std::size_t at = 0;
  for (;;) {
    const std::size_t arrow = chain.find("→", at);
    std::vector<std::string> level;
    std::string part =
        chain.substr(at, arrow == std::string::npos ? std::string::npos : arrow - at);
    // Each pass moves one name into the level and drops it together with the five characters of "
    // and "; what remains is the level's last or only name.
    for (std::size_t and_ = part.find(" and "); and_ != std::string::npos;
         and_ = part.find(" and ")) {
      level.push_back(Trim(part.substr(0, and_)));
      part = part.substr(and_ + 5);
    }
    level.push_back(Trim(part));
    order.push_back(level);
    if (arrow == std::string::npos) break;
    // The arrow takes several bytes, so its length comes from the literal rather than being
    // counted as one character.
    at = arrow + std::string_view("→").size();
  }
  return order;
}

std::vector<std::string> UpwardIncludes(const fs::path& root,
                                        const std::vector<std::vector<std::string>>& order) {
  const Rooms rooms(root, order);
  std::vector<std::string> found;
  for (const auto& [folder, level] : rooms.Levels()) {
    // This has to come first, because the directory iterator throws on a folder that does not
    // exist.
    if (!fs::is_directory(root / folder)) {
      found.push_back(folder + ": a room of the order that the tree does not have");
      continue;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.is_regular_file() && IsSource(entry.path()))
        CheckFile(root, entry.path(), rooms, found);
  }
  return found;
}

}  // namespace kelvo::rooms

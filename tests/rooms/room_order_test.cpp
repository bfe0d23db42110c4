/*
 * Tests the include check on the real source tree, on a short sentence and on small trees made for
 * the purpose. The first test reads the order from DEVELOPERS.md and expects no breach. The
 * parameterized test plants a single source file in a temporary tree, runs UpwardIncludes with a
 * fixed order and compares the one expected message, or none.
 */
#include "tests/rooms/room_order.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace kelvo::rooms {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as "", for which StatedOrder returns no levels.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RoomOrder, EveryIncludeOfTheTreeRunsDownTheStatedOrder) {
  const fs::path root = KELVO_SOURCE_DIR;
  const auto order = StatedOrder(Read(root / "DEVELOPERS.md"));
  // Without this guard a missing sentence would leave no rooms to check, and the test would pass
  // without looking at one file.
  ASSERT_GT(order.size(), 10u) << "DEVELOPERS.md states no order of rooms";
  std::string found;
  // Joined into one string so that a failure prints every breach at once.
  for (const std::string& include : UpwardIncludes(root, order)) found += include + "\n";
  EXPECT_EQ(found, "");
}

TEST(RoomOrder, ReadsLevelsAndTheRoomsThatShareOne) {
  const auto order = StatedOrder(
      "text. Each layer uses only the layers below it (windef and\n"
      "handles → gdi → win); inside ...");
  // The line break inside "windef and\nhandles" must not hide that the two share a level.
  const std::vector<std::vector<std::string>> expected{{"windef", "handles"}, {"gdi"}, {"win"}};
  EXPECT_EQ(order, expected);
}

struct Planted {
  std::string name;
  std::string file;
  std::string text;
  std::string said;  // what the check says, empty when the include is sound
};

// The printed name also becomes the test's name through PrintToStringParamName, so it has to be
// unique and made of letters, digits or underscores.
void PrintTo(const Planted& c, std::ostream* out) { *out << c.name; }

class PlantedInclude : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedInclude, IsFoundWhenItRunsUp) {
  const Planted& c = GetParam();
  const fs::path root = fs::path(::testing::TempDir()) / ("rooms-" + c.name);
  // Clears what an earlier run may have left behind when it stopped at the assertion below.
  fs::remove_all(root);
  // Every room of the order needs its folder, or it would be reported as missing and spoil the
  // count. "tests" exists without being a room, for the case that includes from it.
  for (const char* folder :
       {"platform/windef", "platform/handles", "platform/gdi", "platform/win/core",
        "platform/win/dialogs", "platform/win/controls", "platform/owl", "saver", "tests"})
    fs::create_directories(root / folder);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // check reads it.
  std::ofstream(root / c.file) << c.text;
  const std::vector<std::vector<std::string>> order{
      {"windef", "handles"}, {"gdi"}, {"win"}, {"owl"}, {"saver"}};
  const std::vector<std::string> found = UpwardIncludes(root, order);
  if (c.said.empty()) {
    EXPECT_TRUE(found.empty()) << found.front();
  } else {
    // Must stop the test on an empty list, since front() follows.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front(), c.said);
  }
  fs::remove_all(root);
}

// The included files are never created: the check places a path by its text and does not open it.
// "Up" begins with a comment line to show that the reported line number is counted, hence ":2:".
INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedInclude,
    ::testing::Values(
        Planted{"Down", "platform/win/core/a.cpp", "#include \"platform/gdi/b.h\"\n", ""},
        Planted{"Up", "platform/gdi/a.cpp", "// drawing\n#include \"platform/owl/b.h\"\n",
                "platform/gdi/a.cpp:2: platform/owl/b.h: platform/owl lies above platform/gdi"},
        Planted{"SameLevel", "platform/windef/a.h", "#include \"platform/handles/b.h\"\n",
                "platform/windef/a.h:1: platform/handles/b.h: platform/windef and "
                "platform/handles do not use each other"},
        Planted{"InnerToCore", "platform/win/dialogs/a.cpp", "#include \"platform/win/core/b.h\"\n",
                ""},
        Planted{"InnerSideways", "platform/win/controls/a.cpp",
                "#include \"platform/win/dialogs/b.h\"\n",
                "platform/win/controls/a.cpp:1: platform/win/dialogs/b.h: platform/win/controls "
                "does not use platform/win/dialogs"},
        Planted{
            "ApiHeaderBelowTheWindowSystem", "platform/gdi/a.cpp", "#include <windows.h>\n",
            "platform/gdi/a.cpp:1: platform/win/windows.h: platform/win lies above platform/gdi"},
        Planted{"SystemHeaderOnWindows", "platform/gdi/a.cpp",
                "#ifdef _WIN32\n#include <windows.h>\n#else\n#include <vector>\n#endif\n", ""},
        Planted{"ClassLibraryHeader", "saver/a.cpp", "#include <owl/window.h>\n", ""},
        Planted{"SaverIntoThePlatform", "saver/a.cpp", "#include \"platform/gdi/b.h\"\n",
                "saver/a.cpp:1: platform/gdi/b.h: the saver's own code reaches the platform only "
                "through <windows.h> and <owl/...>"},
        Planted{"IntoTheTests", "platform/owl/a.cpp", "#include \"tests/b.h\"\n",
                "platform/owl/a.cpp:1: tests/b.h: lies in no room of the order"}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace kelvo::rooms

// What the platform takes from the command line before the program reads it: "/c" and "-c"
// alike open the settings (code 1 when the display goes, no screen to cover, typed text), anything
// else is the saver. A fault here shows only on screens the saver cannot cover, or when the
// display goes.
#include "platform/startup/mode_needs.h"

#include <gtest/gtest.h>

namespace {

TEST(ModeNeeds, SettingsForSlashOrDashCAndTheSaverForAnythingElse) {
  const struct {
    const char* commandLine;
    bool settings;
  } cases[] = {
      {"/c", true},      {"-c", true},  {"/c:1234", true}, {"-c x", true},
      {"/cx", true},     {"", false},   {"/s", false},     {"-root", false},
      {"--root", false}, {"/C", false}, {"-C", false},     {" /c", false},
      {"c", false},      {"/", false},  {"-", false},      {"/p 12", false},
  };
  for (const auto& c : cases) {
    const kelvo::startup::ModeNeeds needs = kelvo::startup::NeedsOf(c.commandLine);
    EXPECT_EQ(needs.display.lostExitCode, c.settings ? 1 : 0) << '"' << c.commandLine << '"';
    EXPECT_EQ(needs.display.coversScreen, !c.settings) << '"' << c.commandLine << '"';
    EXPECT_EQ(needs.display.takesText, c.settings) << '"' << c.commandLine << '"';
  }
}

}  // namespace

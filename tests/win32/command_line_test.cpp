// The command line Windows gives a screen saver: what WinMain is handed, and the preview window.
#include <gtest/gtest.h>

#include "platform/win32/command_line.h"

using kelvo::win32::ArgumentsOf;
using kelvo::win32::ConfigureOwnerOf;
using kelvo::win32::PreviewWindowOf;

// A quoted name ends at its closing quote, so blanks inside it split nothing and /p may follow the
// quote directly. A tab counts as a blank, and a quote left open takes in the rest of the line,
// leaving no arguments.
TEST(Win32CommandLine, WinMainGetsTheTextAfterTheProgramsNameAndItsBlanks) {
  const struct {
    const char* line;
    const char* arguments;
  } cases[] = {
      {"kelvo.scr /s", "/s"},
      {"\"C:\\Program Files\\kelvo.scr\" /c:1234", "/c:1234"},
      {"\"C:\\a b\\kelvo.scr\"/p 5", "/p 5"},
      {"C:\\WINDOWS\\KELVO.SCR   \t/p 1234", "/p 1234"},
      {"kelvo.scr", ""},
      {"kelvo.scr   ", ""},
      {"\"unclosed /s", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ArgumentsOf(c.line), c.arguments) << c.line;
}

// Zero means no window. Digits are read up to the first other character, so "42x" gives 42. The
// largest value taken is 4294967295; one more gives 0 rather than wrapping. The switch must be the
// very first character, so a leading blank also gives 0.
TEST(Win32CommandLine, OnlyAPreviewSwitchWithANumberNamesAWindow) {
  const struct {
    const char* arguments;
    unsigned long long window;
  } cases[] = {
      {"/p 1234", 1234},
      {"/p:1234", 1234},
      {"-p 77", 77},
      {"/P 9", 9},
      {"/p \t 42x", 42},
      {"/p", 0},
      {"/p x", 0},
      {"/s", 0},
      {"/c:1234", 0},
      {"p 1234", 0},
      {" /p 1234", 0},
      {"", 0},
      {"/p 4294967295", 4294967295ull},
      {"/p 4294967296", 0},
      {"/p 99999999999999999999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PreviewWindowOf(c.arguments), c.window) << c.arguments;
}

// Unlike the preview switch, /C is refused here although /P is accepted there.
TEST(Win32CommandLine, OnlyALowerCaseConfigureSwitchWithANumberNamesTheDialogsOwner) {
  const struct {
    const char* arguments;
    unsigned long long window;
  } cases[] = {
      {"/c:1234", 1234}, {"-c:77", 77},  {"/c 42", 42},   {"/c", 0},  {"/c:", 0},
      {"/C:1234", 0},    {"/p 1234", 0}, {" /c:1234", 0}, {"/cx", 0}, {"/c:4294967296", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ConfigureOwnerOf(c.arguments), c.window) << c.arguments;
}

// The program started when memory or the window system runs short: either mode reports through
// the class library's error box, stores nothing, leaves no window of its own behind and the
// cursor as it was, and ends with its exit code.
#include <owl/allocation.h>
#include <owl/test_hooks.h>
#include <owl/window.h>

#include <optional>
#include <string>
#include <vector>

#include "resources/dialog_name.h"
#include "settings/settings_table.h"
#include "shell/dot_time_app.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/support/headless_system.h"

namespace {

constexpr const char* kFile = "CONTROL.INI";
constexpr const char* kStored = "[Screen Saver.Kelvo]\nMoveSpeed=2\n";

std::string ErrorText(int code) {
  return "Error received: error code = " + std::to_string(code) + "\nOK to proceed ?";
}

class StartUpFault : public HeadlessSystem {
 protected:
  StartUpFault() { profile.Put(kFile, kStored); }
  ~StartUpFault() override {
    owl::test::FailAllocation(0);
    owl::ForgetAllocationFailure();
  }

  int RunProgram(const char* commandLine) {
    return WinMain(instance, nullptr, const_cast<LPSTR>(commandLine), SW_SHOWNORMAL);
  }
  // Enter, which presses OK once the dialog is open.
  void PressEnter() {
    Key(VK_RETURN);
    Key(VK_RETURN, 0, true);
  }
  std::vector<std::string> ErrorBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : screen.MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
  // The cursor's display count, read without changing it.
  static int CursorCount() {
    ShowCursor(TRUE);
    return ShowCursor(FALSE);
  }
  // Hidden windows of the test's own take every entry of the window table but `free`.
  static void FillWindowTable(int free) {
    std::vector<HWND> fillers;
    while (HWND w = CreateWindow("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr))
      fillers.push_back(w);
    ASSERT_GE(fillers.size(), static_cast<std::size_t>(free));
    for (int i = 0; i < free; ++i)
      DestroyWindow(fillers[fillers.size() - 1 - static_cast<std::size_t>(i)]);
  }

  // The dialog's windows: its own and one per control of its template.
  int DialogWindows() const {
    return static_cast<int>(
               FindDialogTemplate(instance, dottime::kConfigureDialogName)->items.size()) +
           1;
  }

  void ExpectCursorAsBefore() {
    EXPECT_EQ(CursorCount(), 0);
    EXPECT_TRUE(screen.CursorVisible());
  }

  kelvo::testing::ProfileSandbox profile;
  HINSTANCE instance = LoadModule(&ProgramModule);
};

// Memory already short when the window is to be made: the class library rejects the object,
// and deleting it shows the cursor again.
TEST_F(StartUpFault, SaverWindowRejectedForLowMemoryEndsWithMinusThree) {
  owl::test::FailAllocation(1);
  ASSERT_EQ(new (std::nothrow) TWindow(nullptr, "elsewhere"), nullptr);
  EXPECT_EQ(RunProgram(""), EM_INVALIDMAINWINDOW);
  EXPECT_EQ(ErrorBoxes(),
            (std::vector<std::string>{ErrorText(EM_OUTOFMEMORY), ErrorText(EM_INVALIDMAINWINDOW)}));
  ExpectCursorAsBefore();
  EXPECT_EQ(kelvo::win::WindowCount(), 0);
  EXPECT_EQ(screen.SurfaceCount(), 0);
}

TEST_F(StartUpFault, SaverWindowThatCannotBeCreatedEndsWithMinusThree) {
  FillWindowTable(0);
  const int windows = kelvo::win::WindowCount();
  EXPECT_EQ(RunProgram(""), EM_INVALIDMAINWINDOW);
  EXPECT_EQ(ErrorBoxes(), (std::vector<std::string>{ErrorText(EM_INVALIDWINDOW),
                                                    ErrorText(EM_INVALIDMAINWINDOW)}));
  ExpectCursorAsBefore();
  EXPECT_EQ(kelvo::win::WindowCount(), windows);
}

struct Room {
  const char* name;
  int (*of)(int windows);  // the free entries, given the dialog's windows
};

void PrintTo(const Room& r, std::ostream* os) { *os << r.name; }

// Room for none, some or all but one of the dialog's windows: the dialog cannot be made,
// whatever of it was made goes again, and the run still ends with one.
class DialogWindowsShort : public StartUpFault, public ::testing::WithParamInterface<Room> {};

TEST_P(DialogWindowsShort, ReportsMinusFiveAndStoresNothing) {
  FillWindowTable(GetParam().of(DialogWindows()));
  const int windows = kelvo::win::WindowCount();
  PressEnter();
  EXPECT_EQ(RunProgram("/c"), 1);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorText(EM_INVALIDWINDOW)});
  EXPECT_EQ(profile.Get(kFile), kStored);
  EXPECT_EQ(kelvo::win::WindowCount(), windows);
  ExpectCursorAsBefore();
}

INSTANTIATE_TEST_SUITE_P(
    FreeEntries, DialogWindowsShort,
    ::testing::Values(Room{"RoomForNone", [](int) { return 0; }},
                      Room{"RoomForOne", [](int) { return 1; }},
                      Room{"RoomForTwo", [](int) { return 2; }},
                      Room{"RoomForHalf", [](int windows) { return windows / 2; }},
                      Room{"RoomForAllButOne", [](int windows) { return windows - 1; }}),
    ::testing::PrintToStringParamName());

// With room for all of them the same run opens the dialog and OK stores.
TEST_F(StartUpFault, DialogWithRoomForItsWindowsRunsAsUsual) {
  FillWindowTable(DialogWindows());
  const int windows = kelvo::win::WindowCount();
  PressEnter();
  EXPECT_EQ(RunProgram("/c"), 1);
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_NE(profile.Get(kFile), kStored);
  EXPECT_EQ(kelvo::win::WindowCount(), windows);
}

struct ControlFault {
  std::string name;
  int allocation;  // 1 is the dialog object, then its controls in the order they are made
};

void PrintTo(const ControlFault& f, std::ostream* os) { *os << f.name; }

class ControlObjectMissing : public StartUpFault,
                             public ::testing::WithParamInterface<ControlFault> {};

// Every control object but the first scroll bar, which the configure run's own test covers:
// the dialog is rejected as out of memory and the controls that were made go with it.
TEST_P(ControlObjectMissing, RejectsTheDialogAsMinusSixAndStoresNothing) {
  PressEnter();
  owl::test::FailAllocation(GetParam().allocation);
  EXPECT_EQ(RunProgram("/c"), 1);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorText(EM_OUTOFMEMORY)});
  EXPECT_EQ(profile.Get(kFile), kStored);
  EXPECT_EQ(kelvo::win::WindowCount(), 0);
  EXPECT_EQ(screen.SurfaceCount(), 0);
}

// Each row's edit box and scroll bar, a row after the other.
std::vector<ControlFault> ControlFaults() {
  std::vector<ControlFault> faults;
  for (std::size_t i = 0; i < dottime::kSettingCount; ++i) {
    const int edit = 2 + 2 * static_cast<int>(i);
    faults.push_back({dottime::kSettingRows[i].Key + std::string("Edit"), edit});
    if (i > 0) faults.push_back({dottime::kSettingRows[i].Key + std::string("Bar"), edit + 1});
  }
  return faults;
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlObjectMissing, ::testing::ValuesIn(ControlFaults()),
                         ::testing::PrintToStringParamName());

}  // namespace

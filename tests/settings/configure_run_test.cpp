// The configure run of the application, from the store to the store.
#include <filesystem>
#include <optional>
#include <string>

#include <owl/allocation.h>
#include <owl/test_hooks.h>

#include "settings/settings_table.h"
#include "shell/dot_time_app.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/support/headless_system.h"
#include "timedisplay/dot_time_window.h"

namespace {

constexpr const char* kFile = "CONTROL.INI";

// Runs the whole application against a headless screen and a sandboxed store. A test fills the
// store, queues its keys and then calls RunProgram; the queue has to come first, because the run
// returns only once the dialog is done.
class ConfigureRun : public HeadlessSystem {
 protected:
  // Undoes the allocation fault even when a test stops early, so that it cannot reach the next
  // test.
  ~ConfigureRun() override {
    owl::test::FailAllocation(0);
    owl::ForgetAllocationFailure();
  }

  // Runs the program in configure mode on `module` and returns its exit code.
  int RunProgram(const MODULEDEFINITION& module = ProgramModule) {
    // A new application object for each run, so a test can run the program twice, as the Escape
    // test does.
    TDotTimeApp app(dottime::kSaverWindowName, LoadModule(&module), nullptr, "/c", SW_SHOWNORMAL);
    app.Run();
    return app.Status;
  }
  void PressKey(int key) {
    Key(key);
    Key(key, 0, true);
  }
  std::vector<std::string> ErrorBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : screen.MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
  // The value lines of the section, in the order the file holds them.
  std::vector<std::string> Values() const {
    // Keeps each line with a '=', whichever section it stands in, so it suits files that hold only
    // the program's own section. A missing file gives an empty list, just like a file without
    // values.
    std::vector<std::string> lines;
    const std::optional<std::string> file = sandbox.Get(kFile);
    if (!file) return lines;
    std::size_t at = 0;
    while (at < file->size()) {
      std::size_t end = file->find('\n', at);
      // The last line may lack its line break; at then moves past the end and the loop stops.
      if (end == std::string::npos) end = file->size();
      std::string line = file->substr(at, end - at);
      // Drops the carriage return, so that both kinds of line ending compare equal.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find('=') != std::string::npos) lines.push_back(line);
      at = end + 1;
    }
    return lines;
  }

  // The framework builds a new fixture for each test, so each test has a sandbox of its own.
  kelvo::testing::ProfileSandbox sandbox;
};

TEST_F(ConfigureRun, OkOnAnEmptyStoreStoresTheDialogsDefaults) {
  PressKey(VK_RETURN);
  EXPECT_EQ(RunProgram(), 1);
  std::vector<std::string> defaults;
  // The expected lines follow the table, so the test checks the order in the file as well as the
  // values.
  for (const dottime::TSettingRow& row : dottime::kSettingRows)
    defaults.push_back(std::string(row.Key) + "=" + std::to_string(row.DialogDefault));
  EXPECT_EQ(Values(), defaults);
}

TEST_F(ConfigureRun, TheBoxShowsTheNumberReadNotTheStoredText) {
  std::string stored = "[Screen Saver.Kelvo]\n";
  std::vector<std::string> shown;
  // Row 0 is stored as "007" and must come back as "7": OK writes what the box shows, so the
  // leading zeros vanish only if the number was read. Each row gets a different value, which would
  // expose two rows being swapped.
  for (std::size_t i = 0; i < dottime::kSettingCount; ++i) {
    const std::string key = dottime::kSettingRows[i].Key;
    stored += key + "=00" + std::to_string(i + 7) + "\n";
    shown.push_back(key + "=" + std::to_string(i + 7));
  }
  sandbox.Put(kFile, stored);
  PressKey(VK_RETURN);
  EXPECT_EQ(RunProgram(), 1);
  EXPECT_EQ(Values(), shown);
}

TEST_F(ConfigureRun, EscapeOrAClosedDialogLeavesTheFileByteForByte) {
  // The comment, the foreign section and the absent keys would each reveal a rewrite of the file.
  const std::string before = "; mine\n[Other]\nx=1\n[Screen Saver.Kelvo]\nAngle=12\n";
  sandbox.Put(kFile, before);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(RunProgram(), 1);
  EXPECT_EQ(sandbox.Get(kFile), before);
  EXPECT_EQ(RunProgram(), 1);  // nothing scripted: the lost display closes the dialog
  EXPECT_EQ(sandbox.Get(kFile), before);
}

TEST_F(ConfigureRun, CancelOnNoFileCreatesNone) {
  PressKey(VK_ESCAPE);
  EXPECT_EQ(RunProgram(), 1);
  // nullopt means that there is no file, which an empty file would not satisfy.
  EXPECT_EQ(sandbox.Get(kFile), std::nullopt);
}

TEST_F(ConfigureRun, AFailedSaveIsSaidOnceOnStderrAndInABox) {
  // The folder makes the save fail with the system's "Is a directory", the reason expected in both
  // messages.
  std::filesystem::create_directories(sandbox.PathOf(kFile));  // a folder where the file should be
  PressKey(VK_RETURN);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunProgram(), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "kelvo: cannot write " + sandbox.PathOf(kFile) + ": Is a directory\n");
  // Has to hold before element 0 is used; it also shows that the failure brings up one box only.
  ASSERT_EQ(screen.MessageBoxes().size(), 1u);
  EXPECT_EQ(screen.MessageBoxes()[0].title, dottime::kSaverWindowName);
  EXPECT_EQ(screen.MessageBoxes()[0].text,
            "Kelvo could not save its settings to " + sandbox.PathOf(kFile) + ": Is a directory");
  EXPECT_EQ(screen.MessageBoxes()[0].buttons, kelvo::display::BoxButtons::Ok);
}

struct Fault {
  const char* name;
  int failingAllocation;  // 1: the dialog object, 3: its first scroll bar
  bool withTemplate;
  std::vector<std::string> boxes;
};

void PrintTo(const Fault& c, std::ostream* os) { *os << c.name; }

class ConfigureFault : public ConfigureRun, public ::testing::WithParamInterface<Fault> {};

// The same program without any resources, so the dialog has no template to be built from.
constexpr MODULEDEFINITION kWithoutTemplate{"KELVO", "SCRNSAVE :Kelvo", {}};

std::string ErrorText(int code) {
  return "Error received: error code = " + std::to_string(code) + "\nOK to proceed ?";
}

// In each case the dialog fails to open, and the queued Enter must not be taken as OK. Had it
// been, the file would hold a line for every row instead of the single MoveSpeed=2.
TEST_P(ConfigureFault, StoresNothingAndStillEndsWithOne) {
  const std::string before = "[Screen Saver.Kelvo]\nMoveSpeed=2\n";
  sandbox.Put(kFile, before);
  PressKey(VK_RETURN);  // would be OK, had the dialog opened
  // Set just before the run, so that the count starts with the run's own allocations.
  owl::test::FailAllocation(GetParam().failingAllocation);
  EXPECT_EQ(RunProgram(GetParam().withTemplate ? ProgramModule : kWithoutTemplate), 1);
  EXPECT_EQ(sandbox.Get(kFile), before);
  EXPECT_EQ(ErrorBoxes(), GetParam().boxes);
  // A dialog that was only partly built must not leave windows behind.
  EXPECT_EQ(kelvo::win::WindowCount(), 0);
}

// A missing dialog object ends the run without a box; the other two faults each bring up one, with
// an error code of its own.
INSTANTIATE_TEST_SUITE_P(Faults, ConfigureFault,
                         ::testing::Values(Fault{"NoDialogObject", 1, true, {}},
                                           Fault{"NoControlObject", 3, true, {ErrorText(-6)}},
                                           Fault{"NoTemplate", 0, false, {ErrorText(-5)}}),
                         ::testing::PrintToStringParamName());

}  // namespace

// The class library's dialogs on the headless system, with the program's module.
#pragma once

#include <owl/allocation.h>
#include <owl/applicat.h>
#include <owl/test_hooks.h>

#include "tests/owl/probed_dialog.h"
#include "tests/support/headless_system.h"

// Gives dialog tests an application object on top of the headless system. As a member, app is
// built after that base and destroyed before it.
class DialogFixture : public HeadlessSystem {
 protected:
  DialogFixture() : app("Dialogs", LoadModule(&ProgramModule), nullptr, "", SW_SHOWNORMAL) {}
  ~DialogFixture() override {
    // Disarms an injected failure and forgets a past one, so that neither reaches the next test.
    owl::test::FailAllocation(0);
    owl::ForgetAllocationFailure();
  }

  static std::string TextOf(HWND window) {
    // Longer texts are cut to 63 characters and the terminating zero.
    char text[64] = "";
    GetWindowText(window, text, sizeof text);
    return text;
  }
  // The error boxes' texts, in order.
  std::vector<std::string> ErrorBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : screen.MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
  static std::string ErrorText(int code) {
    return "Error received: error code = " + std::to_string(code) + "\nOK to proceed ?";
  }

  TApplication app;
};

/*
 * Checks which ordinals the library's lookup resolves, then calls the one entry it hands out with
 * a template name that the module lacks. That call must fail and still leave the window classes
 * registered.
 */
#include "platform/bwcc/bwcc.h"
#include "tests/support/headless_system.h"

namespace {

class Ordinals : public HeadlessSystem {};

TEST_F(Ordinals, OnlyTheModalDialogIsExported) {
  EXPECT_NE(BWCCGetProcAddress(BWCC_ORD_DIALOGBOXPARAM), nullptr);
  for (WORD ordinal : {0, 1, 2, 4, 5, 6})
    EXPECT_EQ(BWCCGetProcAddress(ordinal), nullptr) << ordinal;
}

const MODULEDEFINITION kNoDialogs{"TEST", "no dialogs", {}};

BOOL NeverCalled(HWND, UINT, WPARAM, LPARAM) {
  ADD_FAILURE() << "a dialog procedure ran for a template that does not exist";
  return FALSE;
}

TEST_F(Ordinals, TheModalDialogRegistersTheClassesAndFailsLikeThePlatformCall) {
  const auto run =
      reinterpret_cast<BWCCDIALOGBOXPARAMPROC>(BWCCGetProcAddress(BWCC_ORD_DIALOGBOXPARAM));
  WNDCLASS info;
  // Proves that the classes are not there yet; otherwise the checks after the call would pass even
  // if it registered nothing.
  ASSERT_FALSE(GetClassInfo(nullptr, BORDLGCLASS, &info));
  const HINSTANCE instance = LoadModule(&kNoDialogs);
  EXPECT_EQ(run(instance, "NOSUCHDIALOG", nullptr, &NeverCalled, 0), -1);
  for (LPCSTR name : {BORDLGCLASS, BUTTON_CLASS, SHADE_CLASS})
    EXPECT_TRUE(GetClassInfo(nullptr, name, &info)) << name;
  EXPECT_TRUE(BWCCRegisterClasses());  // a second time finds them there
}

}  // namespace

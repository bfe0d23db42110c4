// A dialog that runs a test's script inside its modal run, once it is open, and records what
// reaches it for a child with no response member of its own.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <owl/dialog.h>

template <class Dialog>
class TProbed : public Dialog {
 public:
  using Script = std::function<void(TProbed&)>;
  struct Note {
    WORD message;
    WPARAM wParam;
    LPARAM lParam;
  };

  TProbed(LPCSTR templateName, Script script, bool* deleted = nullptr)
      : Dialog(nullptr, templateName), Run(std::move(script)), Deleted(deleted) {}
  ~TProbed() override {
    if (Deleted) *Deleted = true;
  }

  void SetupWindow() override {
    Dialog::SetupWindow();
    PostMessage(this->HWindow, kScriptMessage, 0, 0);
  }
  void DefWndProc(RTMessage msg) override {
    if (msg.Message == kScriptMessage && Run) {
      std::exchange(Run, nullptr)(*this);
      return;
    }
    Dialog::DefWndProc(msg);
  }
  void DefChildProc(RTMessage msg) override {
    Notes.push_back({msg.Message, msg.WParam, msg.LParam});
    Dialog::DefChildProc(msg);
  }

  // Sends what a click of the template's button with this id sends.
  void Click(int id) {
    const HWND button = GetDlgItem(this->HWindow, id);
    SendMessage(this->HWindow, WM_COMMAND, static_cast<WPARAM>(id),
                MAKELPARAM(kelvo::HandleValue(button), BN_CLICKED));
  }

  std::vector<Note> Notes;

 private:
  static constexpr UINT kScriptMessage = WM_USER + 100;
  Script Run;
  bool* Deleted;
};

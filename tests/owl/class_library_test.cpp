/*
 * Checks how the class library dispatches messages, ends an application, copes with failed
 * allocations and transfers data. Small window classes name their response members in response
 * tables and write a line to the shared list `calls` when one runs, so a test can compare the
 * exact order of calls. Tests clear the list after creating their windows, because creation sends
 * messages of its own. Allocation failures are injected through test hooks whose state lies
 * outside the fixture, which resets it at the end.
 */
#include <cstring>
#include <string>
#include <vector>

#include <owl/allocation.h>
#include <owl/applicat.h>
#include <owl/test_hooks.h>
#include <owl/window.h>

#include "tests/support/headless_system.h"

namespace {

std::vector<std::string> calls;

struct TBase : TWindow {
  using TWindow::TWindow;
  void WMUser(RTMessage) { calls.push_back("base user"); }
  void WMUser1(RTMessage) { calls.push_back("base user+1"); }
  // Reached by messages that no response table entry took. It must pass them on to TWindow, or the
  // window would lose its standard behaviour.
  void DefWndProc(RTMessage msg) override {
    calls.push_back("default " + std::to_string(msg.Message));
    TWindow::DefWndProc(msg);
  }
  DECLARE_RESPONSE_TABLE(TBase)
};
DEFINE_RESPONSE_TABLE(TBase, TWindow, Response(WM_FIRST + WM_USER, &TBase::WMUser),
                      Response(WM_FIRST + WM_USER + 1, &TBase::WMUser1))

struct TDerived : TBase {
  using TBase::TBase;
  void WMUser1(RTMessage msg) {
    calls.push_back("derived user+1");
    // This becomes the return value of SendMessage, which shows that the derived member answered
    // and not the one in TBase.
    msg.Result = 42;
  }
  void Child7(RTMessage) { calls.push_back("child 7"); }
  void Command3(RTMessage) { calls.push_back("command 3"); }
  DECLARE_RESPONSE_TABLE(TDerived)
};
// WM_USER is left out here, so the search has to go on to TBase's table to find it, while WM_USER
// + 1 is found here first.
DEFINE_RESPONSE_TABLE(TDerived, TBase, Response(WM_FIRST + WM_USER + 1, &TDerived::WMUser1),
                      Response(ID_FIRST + 7, &TDerived::Child7),
                      Response(CM_FIRST + 3, &TDerived::Command3))

// A child control object that handles one notification code itself.
struct TChild : TWindow {
  // The id ties the control to its notifications: the parent's entry ID_FIRST + 7 matches a child
  // made with id 7.
  TChild(TWindowsObject* parent, int id) : TWindow(parent, "") { Attr.Id = id; }
  void Notify5(RTMessage) { calls.push_back("child handles 5"); }
  DECLARE_RESPONSE_TABLE(TChild)
};
DEFINE_RESPONSE_TABLE(TChild, TWindow, Response(NF_FIRST + 5, &TChild::Notify5))

class ClassLibrary : public HeadlessSystem {
 protected:
  ClassLibrary() : app("test", LoadModule(&ProgramModule), nullptr, "", SW_SHOWNORMAL) {
    calls.clear();
  }
  ~ClassLibrary() override {
    // A test may end with a failure still armed or memory still marked low, and either would upset
    // the next test.
    owl::test::FailAllocation(0);
    owl::ForgetAllocationFailure();
  }
  TApplication app;
};

TEST_F(ClassLibrary, ResponseTablesAreSearchedFromTheMostDerivedClassThenDefWndProc) {
  auto* w = new (std::nothrow) TDerived(nullptr, "w");
  ASSERT_TRUE(w->Create());
  calls.clear();
  SendMessage(w->HWindow, WM_USER, 0, 0);
  EXPECT_EQ(SendMessage(w->HWindow, WM_USER + 1, 0, 0), 42);
  SendMessage(w->HWindow, WM_USER + 2, 0, 0);
  const std::vector<std::string> expected{"base user", "derived user+1",
                                          "default " + std::to_string(WM_USER + 2)};
  EXPECT_EQ(calls, expected);
  delete w;
}

TEST_F(ClassLibrary, CommandsRouteByControlObjectIdOrCommand) {
  auto* w = new (std::nothrow) TDerived(nullptr, "w");
  auto* child = new (std::nothrow) TChild(w, 7);
  // Creating the parent creates the window of its child object too, so the child's handle is valid
  // only from here on.
  ASSERT_TRUE(w->Create());
  ASSERT_NE(child->HWindow, nullptr);
  // The handle goes into the low word of lParam and the notification code into the high word, so
  // it has to fit in 16 bits.
  const WORD childHandle = kelvo::HandleValue(child->HWindow);
  calls.clear();
  SendMessage(w->HWindow, WM_COMMAND, 7, MAKELPARAM(childHandle, 5));  // the child takes code 5
  SendMessage(w->HWindow, WM_COMMAND, 7,
              MAKELPARAM(childHandle, 6));    // code 6 goes to the parent by id
  // With lParam 0 there is no control behind the command, so it is looked up from CM_FIRST and not
  // from ID_FIRST.
  SendMessage(w->HWindow, WM_COMMAND, 3, 0);  // a command, by its id
  const std::vector<std::string> expected{"child handles 5", "child 7", "command 3"};
  EXPECT_EQ(calls, expected);
  delete w;
  EXPECT_EQ(kelvo::win::WindowCount(), 0);
}

TEST_F(ClassLibrary, MessageNumbersOfTheIdRangesOrBeyondTheRecordReachNoResponseMember) {
  auto* w = new (std::nothrow) TDerived(nullptr, "w");
  ASSERT_TRUE(w->Create());
  calls.clear();
  SendMessage(w->HWindow, ID_FIRST + 7, 0, 0);  // in WM_APP's range, not child 7's notification
  SendMessage(w->HWindow, CM_FIRST + 3, 0, 0);
  SendMessage(w->HWindow, 0x10000 + WM_USER, 0, 0);  // not WM_USER with its high bits lost
  // There are three messages but two entries: the one above 0xFFFF doesn't even reach
  // TBase::DefWndProc.
  const std::vector<std::string> expected{"default " + std::to_string(ID_FIRST + 7),
                                          "default " + std::to_string(CM_FIRST + 3)};
  EXPECT_EQ(calls, expected);
  delete w;
}

TEST_F(ClassLibrary, ClosingTheMainWindowPostsQuitWithStatusAndDeletesIt) {
  app.InitInstance();  // the library's own main window, titled with the application's name
  ASSERT_NE(app.MainWindow, nullptr);
  EXPECT_EQ(app.MainWindow->Title, "test");
  // The handle is saved now because MainWindow is null once the loop has ended.
  const HWND main = app.MainWindow->HWindow;
  app.Status = 5;
  // Posted, not sent, so that the close is handled inside MessageLoop, which the resulting quit
  // message then ends.
  PostMessage(main, WM_CLOSE, 0, 0);
  app.MessageLoop();
  EXPECT_EQ(app.Status, 5);
  EXPECT_EQ(app.MainWindow, nullptr);
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(ClassLibrary, AFailedAllocationIsNullAndMakesMemoryLow) {
  // Counts allocations from here: the first window is made and the second gets null.
  owl::test::FailAllocation(2);
  auto* first = new (std::nothrow) TWindow(nullptr, "first");
  EXPECT_NE(first, nullptr);
  EXPECT_FALSE(app.LowMemory());
  EXPECT_EQ(new (std::nothrow) TWindow(nullptr, "second"), nullptr);
  EXPECT_TRUE(app.LowMemory());
  // `first` itself was allocated properly, but MakeWindow refuses it because memory is low. The
  // pointer must not be used afterwards. Reporting the error also clears the low memory state.
  EXPECT_EQ(app.MakeWindow(first), nullptr);  // reported and deleted
  ASSERT_EQ(screen.MessageBoxes().size(), 1u);
  EXPECT_EQ(screen.MessageBoxes()[0].text, "Error received: error code = -6\nOK to proceed ?");
  EXPECT_FALSE(app.LowMemory());
}

TEST_F(ClassLibrary, AnsweringNoToTheErrorBoxAsksToQuit) {
  screen.AnswerMessageBoxesWith(kelvo::display::BoxAnswer::No);
  app.Error(-5);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
}

// A child that transfers a fixed number of bytes, marking each with its own id.
struct TTransferring : TWindow {
  TTransferring(TWindowsObject* parent, int id, WORD size) : TWindow(parent, ""), Size(size) {
    Attr.Id = id;
    EnableTransfer();
  }
  WORD Transfer(void* data, WORD direction) override {
    if (direction == TF_GETDATA) std::memset(data, Attr.Id, Size);
    // The parent moves on in its buffer by this count, so it must equal the number of bytes
    // written above.
    return Size;
  }
  WORD Size;
};

TEST_F(ClassLibrary, TransferWalksTransferringChildrenInCreationOrderWithoutGaps) {
  TWindow parent(nullptr, "p");
  new (std::nothrow) TTransferring(&parent, 1, 2);
  new (std::nothrow) TWindow(&parent, "no transfer");
  new (std::nothrow) TTransferring(&parent, 3, 3);
  BYTE buffer[6] = {9, 9, 9, 9, 9, 9};
  parent.TransferBuffer = buffer;
  parent.TransferData(TF_GETDATA);
  // Id 1 fills two bytes, the plain window takes none and id 3 fills the next three. The last 9
  // shows that nothing was written past 2 + 3 bytes.
  const BYTE expected[6] = {1, 1, 3, 3, 3, 9};
  EXPECT_EQ(0, std::memcmp(buffer, expected, 6));
}

}  // namespace

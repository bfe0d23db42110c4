// The Wayland backend's own message box: what keys, clicks and the close button answer, and
// that it draws its stop sign on the grey face.
#include "platform/display/wayland/stop_box.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windef/virtual_keys.h"

namespace kelvo::display::wayland {
namespace {

// One thing the user does: a key, or the left button pressed or released over the button of an
// answer (none: over no button), or the close button.
struct Step {
  EventType type;
  int virtualKey = 0;
  unsigned modifiers = 0;
  std::optional<BoxAnswer> over;
};

// A key step leaves over empty, so its event keeps the position that Event starts with.
Step Key(int virtualKey, unsigned modifiers = 0) {
  return {EventType::KeyDown, virtualKey, modifiers, {}};
}
Step Press(std::optional<BoxAnswer> over = {}) { return {EventType::ButtonDown, 0, 0, over}; }
Step Release(std::optional<BoxAnswer> over = {}) { return {EventType::ButtonUp, 0, 0, over}; }
const Step kClose{EventType::CloseRequest, 0, 0, {}};
constexpr BoxAnswer kYes = BoxAnswer::Yes, kNo = BoxAnswer::No, kOk = BoxAnswer::Ok;

// Turns a step into the event the box would get. It needs the box itself because the place of a
// button comes from the box's layout: a button at x 20 that is 75 wide is hit at 20 + 75 / 2 = 57.
Event EventOf(const Step& step, const StopBox& box) {
  Event e{step.type};
  e.virtualKey = step.virtualKey;
  e.modifiers = step.modifiers;
  if (step.over) {  // the middle of that button; else the box's top-left corner
    const Box b = box.ButtonOf(*step.over);
    e.x = b.x + b.width / 2;
    e.y = b.y + b.height / 2;
  }
  return e;
}

struct AnswerCase {
  // Also becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* what;
  BoxButtons buttons;
  std::vector<Step> steps;
  std::optional<BoxAnswer> answer;  // after the last step, and none before
};

class Answers : public ::testing::TestWithParam<AnswerCase> {};

// Feeds the steps in order and keeps what the latest one answered. The check ahead of each step
// fails if an earlier one has already answered, so an expected answer can only come from the last
// step, and an expected nullopt means that no step answered.
TEST_P(Answers, AsAWindowsBoxWould) {
  // Declared before the box so that it outlives it.
  MissingFont font;
  StopBox box(font, "Kelvo could not save its settings", GetParam().buttons);
  std::optional<BoxAnswer> answer;
  for (const Step& step : GetParam().steps) {
    ASSERT_FALSE(answer) << "answered before the last step";
    answer = box.Take(EventOf(step, box));
  }
  EXPECT_EQ(answer, GetParam().answer);
}

// With Yes and No the focus starts on Yes: Return alone gives Yes, one Tab leads to No and a
// second goes round to Yes again. A letter answers wherever the focus is, so Y gives Yes even
// after a Tab. A click answers only if pressed and released on the same button, but the press
// alone moves the focus, which is why Return after an abandoned press on No gives No.
INSTANTIATE_TEST_SUITE_P(
    Cases, Answers,
    ::testing::Values(
        AnswerCase{"ReturnIsOk", BoxButtons::Ok, {Key(VK_RETURN)}, kOk},
        AnswerCase{"EscapeIsOk", BoxButtons::Ok, {Key(VK_ESCAPE)}, kOk},
        AnswerCase{"CloseIsOk", BoxButtons::Ok, {kClose}, kOk},
        AnswerCase{"OtherKeysAnswerNothing", BoxButtons::Ok, {Key('Y'), Key('O')}, std::nullopt},
        AnswerCase{"ReturnIsYes", BoxButtons::YesNo, {Key(VK_RETURN)}, kYes},
        AnswerCase{"EscapeIsNo", BoxButtons::YesNo, {Key(VK_ESCAPE)}, kNo},
        AnswerCase{"CloseIsNo", BoxButtons::YesNo, {kClose}, kNo},
        AnswerCase{"TabThenReturnIsNo", BoxButtons::YesNo, {Key(VK_TAB), Key(VK_RETURN)}, kNo},
        AnswerCase{
            "TabGoesRound", BoxButtons::YesNo, {Key(VK_TAB), Key(VK_TAB), Key(VK_SPACE)}, kYes},
        AnswerCase{
            "ShiftTabGoesBack", BoxButtons::YesNo, {Key(VK_TAB, kShift), Key(VK_RETURN)}, kNo},
        AnswerCase{
            "ArrowsMove", BoxButtons::YesNo, {Key(VK_RIGHT), Key(VK_LEFT), Key(VK_RETURN)}, kYes},
        AnswerCase{"NIsNo", BoxButtons::YesNo, {Key('N')}, kNo},
        AnswerCase{"YIsYes", BoxButtons::YesNo, {Key(VK_TAB), Key('Y')}, kYes},
        AnswerCase{"AClickOnNo", BoxButtons::YesNo, {Press(kNo), Release(kNo)}, kNo},
        AnswerCase{"AClickOnOk", BoxButtons::Ok, {Press(kOk), Release(kOk)}, kOk},
        AnswerCase{"APressTakenAwayAnswersNothing",
                   BoxButtons::YesNo,
                   {Press(kYes), Release()},
                   std::nullopt},
        AnswerCase{"AReleaseWithoutPressAnswersNothing",
                   BoxButtons::YesNo,
                   {Press(), Release(kYes)},
                   std::nullopt},
        AnswerCase{"APressMovesTheFocus",
                   BoxButtons::YesNo,
                   {Press(kNo), Release(), Key(VK_RETURN)},
                   kNo}),
    [](const auto& info) { return info.param.what; });

// Draws the box twice into the same pixels, before and after a Tab, and probes single points for
// the colours expected there.
TEST(StopBoxPicture, TheStopSignAndTheButtonsOnTheGreyFace) {
  MissingFont font;
  StopBox box(font, "Kelvo could not save its settings", BoxButtons::YesNo);
  // The fill is a marker colour: any pixel that still has it after Draw was never written.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(box.Width() * box.Height()), 0x123456);
  const PixelBuffer target{pixels.data(), box.Width(), box.Height(), box.Width()};
  box.Draw(target);
  // Reads the live array, so after the second Draw it gives the new picture. The point must lie
  // inside the box.
  const auto at = [&](int x, int y) {
    return pixels[static_cast<std::size_t>(y * box.Width() + x)];
  };
  int red = 0;
  for (std::uint32_t p : pixels) {
    EXPECT_NE(p, 0x123456u) << "a pixel of the box left undrawn";
    // Adds one for each pure red pixel; blended shades do not count.
    red += p == 0xFF0000;
  }
  EXPECT_GT(red, 300) << "no stop sign";
  EXPECT_EQ(at(0, 0), 0xC0C0C0u);
  const Box yes = box.ButtonOf(BoxAnswer::Yes), no = box.ButtonOf(BoxAnswer::No);
  EXPECT_LT(yes.x + yes.width, no.x) << "the buttons overlap";
  // x + width is the first column past the button, so it may equal the box's width.
  EXPECT_LE(no.x + no.width, box.Width());
  EXPECT_LE(no.y + no.height, box.Height());
  // The button with the focus has the default's second black edge; the other does not.
  EXPECT_EQ(at(yes.x + yes.width / 2, yes.y + 1), 0x000000u);
  // The probe is halfway along the button, one row below its top: black there marks the focus, and
  // white is the plain button's light edge.
  EXPECT_EQ(at(no.x + no.width / 2, no.y + 1), 0xFFFFFFu);
  // Tab moves the focus to No, and Changed must then report that the picture is out of date. After
  // the redraw the two probes have swapped colours.
  box.Take(EventOf(Key(VK_TAB), box));
  EXPECT_TRUE(box.Changed());
  box.Draw(target);
  EXPECT_EQ(at(yes.x + yes.width / 2, yes.y + 1), 0xFFFFFFu);
  EXPECT_EQ(at(no.x + no.width / 2, no.y + 1), 0x000000u);
}

}  // namespace
}  // namespace kelvo::display::wayland

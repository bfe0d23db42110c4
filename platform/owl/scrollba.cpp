/*
 * Lets a scroll bar control move its own thumb. Notifications arrive through the response table
 * and end in SetPosition, directly or by way of DeltaPos, which keeps the thumb inside the range.
 * Transfer exchanges range and position with the parent's buffer as one six-byte record. Range and
 * position live in the control's window, not in the object, so these methods need the window to
 * exist.
 */
#include "platform/owl/scrollba.h"

#include <cstring>

#include "platform/message_layouts/message_layouts.h"

DEFINE_RESPONSE_TABLE(TScrollBar, TControl, Response(NF_FIRST + SB_LINEUP, &TScrollBar::SBLineUp),
                      Response(NF_FIRST + SB_LINEDOWN, &TScrollBar::SBLineDown),
                      Response(NF_FIRST + SB_PAGEUP, &TScrollBar::SBPageUp),
                      Response(NF_FIRST + SB_PAGEDOWN, &TScrollBar::SBPageDown),
                      Response(NF_FIRST + SB_THUMBPOSITION, &TScrollBar::SBThumbPosition),
                      Response(NF_FIRST + SB_THUMBTRACK, &TScrollBar::SBThumbTrack),
                      Response(NF_FIRST + SB_TOP, &TScrollBar::SBTop),
                      Response(NF_FIRST + SB_BOTTOM, &TScrollBar::SBBottom))

namespace {
constexpr int kSetupLow = 0;
constexpr int kSetupHigh = 100;
}  // namespace

TScrollBar::TScrollBar(TWindowsObject* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {
  EnableTransfer();
}

TScrollBar::~TScrollBar() = default;

void TScrollBar::SetupWindow() {
  TControl::SetupWindow();
  // This default must come before a transfer: the parent's SetupWindow creates its children first
  // and fills them afterwards, so a record's range replaces 0 to 100.
  SetRange(kSetupLow, kSetupHigh);
}

WORD TScrollBar::Transfer(void* data, WORD direction) {
  TScrollBarData record;
  if (direction == TF_GETDATA) {
    int low = 0, high = 0;
    GetRange(low, high);
    record = {static_cast<std::int16_t>(low), static_cast<std::int16_t>(high),
              static_cast<std::int16_t>(GetPosition())};
    std::memcpy(data, &record, sizeof record);
  } else if (direction == TF_SETDATA) {
    std::memcpy(&record, data, sizeof record);
    // The range goes first because SetPosition clamps against it: with 0 to 100 still set, a
    // position of 150 would end at 100.
    SetRange(record.LowValue, record.HighValue);
    SetPosition(record.Position);
  }
  // TF_SIZEDATA copies nothing and just gets this size.
  return sizeof(TScrollBarData);
}

LPCSTR TScrollBar::GetClassName() { return "SCROLLBAR"; }

void TScrollBar::GetRange(int& low, int& high) { GetScrollRange(HWindow, SB_CTL, &low, &high); }

void TScrollBar::SetRange(int low, int high) { SetScrollRange(HWindow, SB_CTL, low, high, FALSE); }

int TScrollBar::GetPosition() { return GetScrollPos(HWindow, SB_CTL); }

void TScrollBar::SetPosition(int thumbPos) {
  int low = 0, high = 0;
  GetRange(low, high);
  if (thumbPos > high)
    thumbPos = high;
  else if (thumbPos < low)
    thumbPos = low;
  if (thumbPos != GetPosition()) SetScrollPos(HWindow, SB_CTL, thumbPos, TRUE);
}

int TScrollBar::DeltaPos(int delta) {
  // From 95 in a range of 0 to 100, a delta of 10 stops at 100, and 100 is returned.
  if (delta != 0) SetPosition(GetPosition() + delta);
  return GetPosition();
}

void TScrollBar::SBLineUp(RTMessage) { DeltaPos(-LineMagnitude); }
void TScrollBar::SBLineDown(RTMessage) { DeltaPos(LineMagnitude); }
void TScrollBar::SBPageUp(RTMessage) { DeltaPos(-PageMagnitude); }
void TScrollBar::SBPageDown(RTMessage) { DeltaPos(PageMagnitude); }
void TScrollBar::SBThumbPosition(RTMessage msg) {
  SetPosition(layouts::ScrollParts(msg.WParam, msg.LParam).Position);
}
// Tracking is treated like the final position, so the thumb follows the drag.
void TScrollBar::SBThumbTrack(RTMessage msg) { SBThumbPosition(msg); }

void TScrollBar::SBTop(RTMessage) {
  int low = 0, high = 0;
  GetRange(low, high);
  SetPosition(low);
}

void TScrollBar::SBBottom(RTMessage) {
  int low = 0, high = 0;
  GetRange(low, high);
  SetPosition(high);
}

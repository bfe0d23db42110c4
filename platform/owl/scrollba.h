// A scroll bar of a dialog template: it moves its own thumb on the scroll notifications and
// transfers a TScrollBarData. Only SB_ENDSCROLL and other unknown codes reach the parent.
#pragma once

#include <cstdint>

#include "platform/owl/control.h"

// A signed 16-bit field kept as two bytes (low byte first), so that records of them have no gaps.
class TInt16Field {
 public:
  TInt16Field(std::int16_t value = 0) { *this = value; }
  TInt16Field& operator=(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    Bytes[0] = static_cast<unsigned char>(bits & 0xFF);
    Bytes[1] = static_cast<unsigned char>(bits >> 8);
    return *this;
  }
  operator std::int16_t() const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Bytes[0] | (Bytes[1] << 8)));
  }

 private:
  unsigned char Bytes[2];
};

struct TScrollBarData {
  TInt16Field LowValue;
  TInt16Field HighValue;
  TInt16Field Position;
};
static_assert(sizeof(TScrollBarData) == 6 && alignof(TScrollBarData) == 1);

class TScrollBar : public TControl {
 public:
  TScrollBar(TWindowsObject* parent, int resourceId, TModule* module = nullptr);
  ~TScrollBar() override;

  void SetupWindow() override;
  WORD Transfer(void* data, WORD direction) override;
  LPCSTR GetClassName() override;

  void GetRange(int& low, int& high);
  // Without redrawing.
  void SetRange(int low, int high);
  int GetPosition();
  // Clamps into the range; sets only a position that differs. Nobody is notified.
  void SetPosition(int thumbPos);
  // Moves the thumb by `delta`; returns the new position.
  int DeltaPos(int delta);

  int LineMagnitude = 1;
  int PageMagnitude = 10;

 protected:
  void SBLineUp(RTMessage msg);
  void SBLineDown(RTMessage msg);
  void SBPageUp(RTMessage msg);
  void SBPageDown(RTMessage msg);
  void SBThumbPosition(RTMessage msg);
  void SBThumbTrack(RTMessage msg);
  void SBTop(RTMessage msg);
  void SBBottom(RTMessage msg);

  DECLARE_RESPONSE_TABLE(TScrollBar)
};

// A window system running on the headless display, started for one test and stopped after it.
#pragma once

#include <gtest/gtest.h>

#include "platform/display/headless/headless_display.h"
#include "platform/win/system.h"

class HeadlessSystem : public ::testing::Test {
 protected:
  explicit HeadlessSystem(int width = 640, int height = 480) : screen(width, height) {
    kelvo::win::StartSystem(screen);
  }
  ~HeadlessSystem() override { kelvo::win::StopSystem(); }

  void Key(int virtualKey, unsigned modifiers = 0, bool up = false) {
    display::Event e{up ? display::EventType::KeyUp : display::EventType::KeyDown};
    e.virtualKey = virtualKey;
    e.modifiers = modifiers;
    screen.PushEvent(e);
  }
  void Mouse(display::EventType type, int x, int y, unsigned modifiers = 0,
             display::MouseButton button = display::MouseButton::Left, display::SurfaceId surface = 1) {
    display::Event e{type};
    e.x = x;
    e.y = y;
    e.modifiers = modifiers;
    e.button = button;
    e.surface = surface;
    screen.PushEvent(e);
  }
  void Focus(bool gained, display::SurfaceId surface = 1) {
    display::Event e{gained ? display::EventType::FocusGained : display::EventType::FocusLost};
    e.surface = surface;
    screen.PushEvent(e);
  }

  display::HeadlessDisplay screen;
};

// A window system running on the headless display, started for one test and stopped after it.
#pragma once

#include <gtest/gtest.h>

#include "platform/display/headless/headless_display.h"
#include "platform/win/system.h"

class HeadlessSystem : public ::testing::Test {
 protected:
  using EventType = kelvo::display::EventType;

  // The member screen is fully constructed before this body runs, so the system starts on a
  // finished display.
  explicit HeadlessSystem(int width = 640, int height = 480) : screen(width, height) {
    kelvo::win::StartSystem(screen);
  }
  // This body runs before screen is destroyed, so the system stops while its display still exists.
  ~HeadlessSystem() override { kelvo::win::StopSystem(); }

  // Sends one half of a keystroke: a full press and release takes two calls, the second with up
  // set. The surface is not set here and keeps the default of Event.
  void Key(int virtualKey, unsigned modifiers = 0, bool up = false) {
    kelvo::display::Event e{up ? EventType::KeyUp : EventType::KeyDown};
    e.virtualKey = virtualKey;
    e.modifiers = modifiers;
    screen.PushEvent(e);
  }
  void Mouse(EventType type, int x, int y, unsigned modifiers = 0,
             kelvo::display::MouseButton button = kelvo::display::MouseButton::Left,
             kelvo::display::SurfaceId surface = 1) {
    kelvo::display::Event e{type};
    e.x = x;
    e.y = y;
    e.modifiers = modifiers;
    e.button = button;
    e.surface = surface;
    screen.PushEvent(e);
  }
  // Unlike Mouse, this takes no modifiers, so they keep the default of Event.
  void Wheel(int x, int y, int steps, kelvo::display::SurfaceId surface = 1) {
    kelvo::display::Event e{EventType::Wheel, surface};
    e.x = x;
    e.y = y;
    e.wheelSteps = steps;
    screen.PushEvent(e);
  }
  void Focus(bool gained, kelvo::display::SurfaceId surface = 1) {
    kelvo::display::Event e{gained ? EventType::FocusGained : EventType::FocusLost};
    e.surface = surface;
    screen.PushEvent(e);
  }

  kelvo::display::HeadlessDisplay screen;
};

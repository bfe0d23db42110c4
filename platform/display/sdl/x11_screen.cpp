#include "platform/display/sdl/x11_screen.h"

#include <xcb/xcb.h>

namespace kelvo::display::sdl {

namespace {

// The class of the screen's default visual, as the server's setup lists it.
int VisualClass(const xcb_screen_t& screen) {
  for (auto d = xcb_screen_allowed_depths_iterator(&screen); d.rem; xcb_depth_next(&d))
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->visual_id == screen.root_visual) return v.data->_class;
  return -1;
}

}  // namespace

// From the server's setup alone, on a connection without Xlib's own work at the start.
std::optional<XScreen> ReadXScreen() {
  int number = 0;
  xcb_connection_t* server = xcb_connect(nullptr, &number);
  std::optional<XScreen> facts;
  if (!xcb_connection_has_error(server)) {
    auto screen = xcb_setup_roots_iterator(xcb_get_setup(server));
    for (; screen.rem && number > 0; --number) xcb_screen_next(&screen);
    if (screen.rem)
      facts = XScreen{{0, 0, screen.data->width_in_pixels, screen.data->height_in_pixels},
                      screen.data->root_depth,
                      VisualClass(*screen.data)};
  }
  xcb_disconnect(server);
  return facts;
}

}  // namespace kelvo::display::sdl

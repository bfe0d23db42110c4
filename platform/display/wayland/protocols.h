// The Wayland protocols the backend speaks, as wayland-scanner wrote them at build time.
#pragma once

#include <cstddef>
#include <cstdint>

#include <wayland-client.h>

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

// The layer shell names an argument `namespace`, which C++ keeps for itself.
#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace

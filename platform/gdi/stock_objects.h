#pragma once

#include "platform/gdi/gdi_state.h"

namespace kelvo::gdi::detail {

// Makes the stock brushes and pens and the default 1 x 1 bitmap of memory contexts.
void MakeStockObjects(GdiState& state);

}  // namespace kelvo::gdi::detail

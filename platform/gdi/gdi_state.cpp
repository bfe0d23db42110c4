/*
 * Adds and removes the entries of the handle table while keeping the per-kind live counts in step
 * with it, and rebuilds the whole state on Reset.
 */
#include "platform/gdi/gdi_state.h"

#include "platform/gdi/stock_objects.h"

namespace kelvo::gdi::detail {
namespace {

// Stock objects live outside the counts.
bool Counted(const Entry& e) {
  return !IsObjectKind(e.kind) || !static_cast<const Object&>(e).stock;
}

}  // namespace

GdiState::GdiState() { Reset(); }

void GdiState::Reset() {
  entries.Clear();
  pool.Clear();
  stock = {};
  defaultBitmap = nullptr;
  failSurfaceDCs = failMemoryDCs = failObjects = 0;
  live = {};
  // Passes this object rather than calling State(), whose static is still being constructed when
  // the constructor gets here.
  MakeStockObjects(*this);
}

WORD GdiState::Register(std::unique_ptr<Entry> entry) {
  Entry* e = entry.get();
  // Read before the move, as a full table destroys the entry; the stock flag must therefore be set
  // before registering.
  const bool counted = Counted(*e);
  const WORD handle = entries.Add(std::move(entry));
  if (!handle) return 0;
  if (IsObjectKind(e->kind)) static_cast<Object*>(e)->handle = handle;
  if (counted) ++live[static_cast<std::size_t>(e->kind)];
  return handle;
}

void GdiState::Unregister(WORD handle) {
  auto entry = entries.Remove(handle);
  if (entry && Counted(*entry)) --live[static_cast<std::size_t>(entry->kind)];
}

bool TakeFailure(int& pending) {
  if (pending <= 0) return false;
  --pending;
  return true;
}

}  // namespace kelvo::gdi::detail

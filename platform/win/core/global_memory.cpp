// Global memory: blocks of bytes behind handles, as the clipboard takes and gives them.
#include <new>
#include <vector>

#include "platform/handles/handle_table.h"
#include "platform/win/core/global_memory.h"
#include "platform/win/winuser.h"

using namespace kelvo;

namespace {

struct Block {
  std::vector<char> bytes;
  int locks = 0;
};

HandleTable<Block> blocks;

Block* Find(HGLOBAL memory) { return blocks.Find(HandleValue(memory)); }

}  // namespace

namespace kelvo::win {

void ForgetGlobalMemory() { blocks.Clear(); }

}  // namespace kelvo::win

// The bytes start as zeros whatever the flags say.
HGLOBAL GlobalAlloc(UINT, DWORD bytes) {
  try {
    auto block = std::make_unique<Block>();
    block->bytes.resize(bytes);
    return MakeHandle<HGLOBAL>(blocks.Add(std::move(block)));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* GlobalLock(HGLOBAL memory) {
  Block* b = Find(memory);
  if (!b || b->bytes.empty()) return nullptr;
  ++b->locks;
  return b->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory) {
  Block* b = Find(memory);
  if (!b || b->locks == 0) return FALSE;
  return --b->locks > 0;
}

DWORD GlobalSize(HGLOBAL memory) {
  const Block* b = Find(memory);
  return b ? static_cast<DWORD>(b->bytes.size()) : 0;
}

HGLOBAL GlobalFree(HGLOBAL memory) { return blocks.Remove(HandleValue(memory)) ? nullptr : memory; }

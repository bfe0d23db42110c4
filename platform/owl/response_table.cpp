/*
 * Searches a class's own table before its bases', so a derived binding wins.
 */
#include "platform/owl/owldefs.h"

TResponseMember TResponseTable::Find(UINT id) const {
  for (const TResponseTable* table = this; table; table = table->Base)
    for (const TResponseEntry& entry : table->Entries)
      if (entry.Id == id) return entry.Member;
  return nullptr;
}

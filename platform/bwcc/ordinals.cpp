/*
 * Maps an ordinal to a library entry, here a dialog call that registers the window classes first,
 * because a dialog's controls can only be created from registered classes.
 */
#include "platform/bwcc/bwcc.h"

namespace {

int DialogBoxWithClasses(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                         LPARAM initParam) {
  if (!BWCCRegisterClasses(instance)) return -1;
  return DialogBoxParam(instance, templateName, owner, dialogProc, initParam);
}

struct OrdinalEntry {
  WORD ordinal;
  BWCCPROC entry;
};

const OrdinalEntry kOrdinals[] = {
    {BWCC_ORD_DIALOGBOXPARAM, reinterpret_cast<BWCCPROC>(&DialogBoxWithClasses)},
};

}  // namespace

// The caller must cast the result back to the entry's real type before calling it.
BWCCPROC BWCCGetProcAddress(WORD ordinal) {
  for (const OrdinalEntry& entry : kOrdinals)
    if (entry.ordinal == ordinal) return entry.entry;
  return nullptr;
}

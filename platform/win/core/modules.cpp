#include "platform/win/core/system_state.h"

using namespace kelvo;
using namespace kelvo::win;

HINSTANCE LoadModule(const MODULEDEFINITION* module) {
  if (!module) return nullptr;
  auto record = std::make_unique<Module>();
  record->definition = module;
  return MakeHandle<HINSTANCE>(State().modules.Add(std::move(record)));
}

const DLGTEMPLATE* FindDialogTemplate(HINSTANCE instance, LPCSTR name) {
  const Module* module = State().modules.Find(HandleValue(instance));
  if (!module || !name) return nullptr;
  for (const MODULEDIALOG& d : module->definition->dialogs) {
    const bool byNumber = IS_INTRESOURCE(name) || IS_INTRESOURCE(d.name);
    if (byNumber ? d.name == name : LowerCase(d.name) == LowerCase(name)) return d.dialog;
  }
  return nullptr;
}

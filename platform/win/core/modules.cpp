// Modules and the dialog templates they hold.
#include "platform/win/core/modules.h"

#include <memory>

#include "platform/handles/handle_table.h"
#include "platform/win/core/names.h"
#include "platform/win/winuser.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

struct Module {
  // Borrowed, not copied: the caller's definition must outlive the module's entry.
  const MODULEDEFINITION* definition = nullptr;
};

// Built on first use, so a LoadModule call during another file's static initialisation finds the
// table ready.
HandleTable<Module>& Modules() {
  static HandleTable<Module> modules;
  return modules;
}

}  // namespace

void kelvo::win::ForgetModules() { Modules().Clear(); }

HINSTANCE LoadModule(const MODULEDEFINITION* module) {
  if (!module) return nullptr;
  auto record = std::make_unique<Module>();
  record->definition = module;
  return MakeHandle<HINSTANCE>(Modules().Add(std::move(record)));
}

const DLGTEMPLATE* FindDialogTemplate(HINSTANCE instance, LPCSTR name) {
  const Module* module = Modules().Find(HandleValue(instance));
  if (!module || !name) return nullptr;
  for (const MODULEDIALOG& d : module->definition->dialogs) {
    // A number in place of a name is no readable pointer: if either side is one, the values are
    // compared and LowerCase never dereferences it.
    const bool byNumber = IS_INTRESOURCE(name) || IS_INTRESOURCE(d.name);
    if (byNumber ? d.name == name : LowerCase(d.name) == LowerCase(name)) return d.dialog;
  }
  return nullptr;
}

// The program's module: its name, its description and its only resource.
#include <windows.h>

#include "resources/configure_dialog.h"
#include "resources/dialog_name.h"
#include "resources/module_names.h"

namespace {
constexpr MODULEDIALOG kDialogs[] = {{dottime::kConfigureDialogName, &ConfigureDialogTemplate}};
}

const MODULEDEFINITION ProgramModule = {KELVO_MODULE_NAME, KELVO_MODULE_DESCRIPTION, kDialogs};

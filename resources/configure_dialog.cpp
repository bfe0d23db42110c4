// The settings dialog's template, in dialog units: a row per setting of the settings table.
#include "resources/configure_dialog.h"

#include <span>

#include "resources/settings_dialog_layout.h"

namespace {
constexpr auto kLayout = dottime::LayOutSettingsDialog(std::span(dottime::kSettingRows));
}

const DLGTEMPLATE ConfigureDialogTemplate = kLayout.Template();

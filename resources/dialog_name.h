// The name under which the program's module keeps the settings dialog's template.
#pragma once

namespace dottime {

inline constexpr char kConfigureDialogName[] = "CONFIGUREDIALOG";

}  // namespace dottime

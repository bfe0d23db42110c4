// What the window system's start takes from the dialog manager.
#pragma once

namespace kelvo::win {

// Registers the class of dialogs whose template names none.
void RegisterDialogClass();

}  // namespace kelvo::win

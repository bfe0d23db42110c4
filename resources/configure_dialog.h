/*
 * Declares the one shared dialog template; extern gives the const object external linkage.
 */
#pragma once

#include <windows.h>

extern const DLGTEMPLATE ConfigureDialogTemplate;

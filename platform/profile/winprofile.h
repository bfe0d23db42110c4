// Profile files: INI files of sections and keys, read and written by name.
//
// A file name is a plain name such as "CONTROL.INI"; it lives in $XDG_CONFIG_HOME/kelvo, or in
// ~/.config/kelvo when that is unset; on Windows in %APPDATA%\Kelvo. Names with a folder or drive
// part are refused, and so is a folder or file that is not the user's own (see opened_profile.h), with
// one line on stderr. Section and key names match whatever their letter case, blanks around names
// and values do not count, lines starting with ';' are comments, and the first matching section
// and key win.
#pragma once

#ifdef _WIN32
// The system's calls of these names keep their files in the Windows folder; the program's are these.
#include <windows.h>
#undef GetPrivateProfileInt
#undef GetPrivateProfileString
#undef WritePrivateProfileString
#undef ReplaceFile  // the file layer's own call of that name replaces a profile file
#else
#include "platform/windef/windef.h"
#endif

// The program's own addition to these calls: a run of writes reported as one save.
#include "platform/profile/write_run.h"

// The key's value read by crt::atol, kept to its low 16 bits; the default (likewise) when the
// file, the section or the key is missing or the file cannot be read.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);

// Copies the key's value, or the default (null meaning ""), into `buffer`, cut to size - 1
// characters; returns the number copied. Null section or key names give the default.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName);

// Sets the key's value, creating the file, the section and the key as needed; a null value
// removes the key, a null key the whole section. Every other byte of the file is kept. The file
// is replaced in one step, with writers in other processes waiting their turn (at most 2 s), and
// a read-only file is not replaced. Returns FALSE, with one line on stderr (in a WriteRun only for
// its first failure), when the write fails or the texts would read back differently.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

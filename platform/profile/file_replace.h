// Replacing a file's contents in one step.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace kelvo::profile {

// The file that writes to `path` should change: the target when `path` is a symbolic link, so
// that the link survives; else `path` itself.
std::string FileBehindLinks(const std::string& path);

// Writes `text` to a new temporary file of a fresh name beside `path` (a file-size limit makes
// this fail, never kills the process), flushes it to disk and renames it over `path`,
// then flushes the folder: at any moment the file is either whole old or whole new. `mode` gives
// the permission bits to keep; without it the new file gets the usual ones less the umask.
// Returns why it failed, or an empty string. Until the rename the old file is untouched; a failure
// to flush the folder after it is reported too, as the new file may not have reached the disk.
std::string ReplaceFile(const std::string& path, std::string_view text, std::optional<mode_t> mode);

}  // namespace kelvo::profile

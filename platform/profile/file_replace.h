// Replacing a file's contents in one step.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/profile/folder.h"

namespace kelvo::profile {

// Writes `text` to a new temporary file of a fresh name beside the file `name` in `folder` (a
// file-size limit makes this fail, never kills the process), flushes it to disk and renames it
// over the file, then flushes the folder: at any moment the file is either whole old or whole new.
// `mode` gives the permission bits to keep; without it the new file gets the usual ones less the
// umask. Returns why it failed, or an empty string. Until the rename the old file is untouched; a
// failure to flush the folder after it is reported too, as the new file may not have reached the
// disk. Called under the file's lock: the temporary files that a save ended before its rename
// left behind are removed first.
std::string ReplaceFile(const Folder& folder, const std::string& name, std::string_view text,
                        std::optional<mode_t> mode);

}  // namespace kelvo::profile

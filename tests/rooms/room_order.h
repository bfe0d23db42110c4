// The rooms' order, kept: every #include of the platform and of the saver's own code must run
// down the order that DEVELOPERS.md states ("Each layer uses only the layers below it (...)").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::rooms {

// The rooms from the bottom up, as DEVELOPERS.md names them: rooms joined by "and" share a
// level and do not use each other. Empty when the sentence is missing.
std::vector<std::vector<std::string>> StatedOrder(const std::string& developers);

// Each include of a file under `root` that breaks the order, as "file:line: why".
std::vector<std::string> UpwardIncludes(const std::filesystem::path& root,
                                        const std::vector<std::vector<std::string>>& order);

}  // namespace kelvo::rooms

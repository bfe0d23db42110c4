// A Windows icon file (.ico) of PNG images, one per size, as Windows since Vista reads them.
#pragma once

#include <string>
#include <vector>

namespace dottime {

// The .ico's bytes, the images in the order given; empty, with the reason in error, when an
// image is not a square PNG of at most 256 pixels.
std::string IconFile(const std::vector<std::string>& pngs, std::string& error);

}  // namespace dottime

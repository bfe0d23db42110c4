// The clipboard's state belongs to clipboard.cpp.
#pragma once

namespace kelvo::win {

void ForgetClipboard();

}  // namespace kelvo::win

// The two questions a person asks a program first, `--help` and `--version`, answered on
// standard output before any window opens.
#pragma once

namespace kelvo::startup {

// True when the arguments are exactly one of the two questions; the answer has been printed.
// Every other command line is the program's own, whatever it starts with.
bool AnswerInformationRequest(int argc, const char* const* argv);

}  // namespace kelvo::startup

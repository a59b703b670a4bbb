#pragma once
// What the program is asked on its command line:
//   absentia [--version | --help] [FILE]
// read before the application object, so that --version and --help answer
// without a display. A FILE (the desktop entry passes the scenario file that
// was opened) is not opened yet: the program starts as without it. Qt's own
// options are left to the application object.

#include <string>

enum class ProgramRequest { Start, PrintVersion, PrintHelp };

// The first of --version and --help (or -h) before a "--", else Start.
ProgramRequest ReadProgramRequest(int argc, const char* const* argv);

// What --help prints.
std::string ProgramHelpText();

#pragma once
// What the program is asked on its command line:
//   absentia [--version | --help] [FILE]
// read before the application object, so that --version and --help answer
// without a display. A FILE (the desktop entry passes the scenario file that
// was opened) is opened once the windows are up. Qt's own options are left to
// the application object, which takes them out of the arguments.

#include <string>
#include <vector>

enum class ProgramRequest { Start, PrintVersion, PrintHelp };

// The first of --version and --help (or -h) before a "--", else Start.
ProgramRequest ReadProgramRequest(int argc, const char* const* argv);

// The scenario file among the arguments Qt left (the program's name not
// among them): the first that is not an option, or the first after "--";
// empty when there is none.
std::string ScenarioFileArgument(const std::vector<std::string>& arguments);

// What --help prints.
std::string ProgramHelpText();

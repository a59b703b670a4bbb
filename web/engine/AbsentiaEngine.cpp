// The browser edition's entry point: absentia-cli's command line, run on the
// strings given, with what it prints to stdout and stderr kept as two texts.
//
// Bound with embind rather than exported as a C function: the arguments come
// in as a JavaScript array of strings, the three results go back as one
// object, and the progress callback is a JavaScript function called from C++,
// all without copying strings through the module's memory by hand.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

using emscripten::val;

// {status, out, err} as absentia-cli would have exited and printed for
// `args` (the command line without the program's name). `onProgress`, when
// a function, gets each step of a long calculation as a line of text.
val RunCommand(const val& args, const val& onProgress) {
    std::vector<std::string> arguments{"absentia-cli"};
    for (const std::string& arg : emscripten::vecFromJSArray<std::string>(args)) arguments.push_back(arg);
    std::vector<const char*> argv;
    for (const std::string& arg : arguments) argv.push_back(arg.c_str());

    // A fresh command line for every call: nothing one run parsed is left for the next.
    AbsentiaCli::CommandLine commandLine(ABSENTIA_VERSION);
    if (onProgress.typeOf().as<std::string>() == "function")
        commandLine.SetProgress([&onProgress](const std::string& line) { onProgress(line); });
    std::ostringstream out, err;
    const int status = commandLine.Run(static_cast<int>(argv.size()), argv.data(), out, err);

    val result = val::object();
    result.set("status", status);
    result.set("out", out.str());
    result.set("err", err.str());
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(absentia_engine) {
    emscripten::function("runCommand", &RunCommand);
}

// Writes absentia-cli's manual page and bash completion from its command
// table, at build time:
//   absentia-cli-docs MANPAGE COMPLETION DATE

#include <fstream>
#include <iostream>

#include "BashCompletion.h"
#include "CommandLine.h"
#include "ManPage.h"

namespace {

bool Write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (file) return true;
    std::cerr << "absentia-cli-docs: cannot write " << path << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: absentia-cli-docs MANPAGE COMPLETION DATE\n";
        return 2;
    }
    const AbsentiaCli::CommandLine commandLine(ABSENTIA_VERSION);
    const CliDocs::ProgramOutline outline = CliDocs::OutlineOf(commandLine.App());
    const bool written = Write(argv[1], CliDocs::ManPage(outline, ABSENTIA_VERSION, argv[3])) &&
                         Write(argv[2], CliDocs::BashCompletion(outline));
    return written ? 0 : 1;
}

// absentia-cli: the sample-size search, the analysis of a finished survey,
// single probabilities, the evaluation of survey designs, the confidence of
// freedom they give and the two-stage design of a region, on the same logic as
// the window.

#include <iostream>

#include "CommandLine.h"

int main(int argc, char** argv) {
    AbsentiaCli::CommandLine commandLine(ABSENTIA_VERSION);
    return commandLine.Run(argc, argv, std::cout, std::cerr);
}

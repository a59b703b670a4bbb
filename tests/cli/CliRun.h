#pragma once
// Runs absentia-cli with arguments and collects what it printed and returned.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace AbsentiaTest {

struct CliRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs a shell command and collects its standard output and exit status.
inline CliRun RunShell(const std::string& command) {
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.Out.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// `arguments` go to the shell as written, so quote where a value needs it.
inline CliRun RunCliWith(const std::string& cli, const std::string& arguments) {
    // One file per process and run: CTest may run the tests side by side.
    static int runs = 0;
    const std::string errFile = ::testing::TempDir() + "absentia-cli-stderr-" +
                                std::to_string(getpid()) + "-" + std::to_string(++runs) + ".txt";
    CliRun run = RunShell(cli + " " + arguments + " 2>" + errFile);
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    run.Err = text.str();
    std::remove(errFile.c_str());
    return run;
}

inline CliRun RunCli(const std::string& arguments) { return RunCliWith(ABSENTIA_CLI, arguments); }

// What a command printed, a line each, without the line breaks.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// stdout and stderr together in Out, as a terminal shows them.
inline CliRun RunCliMerged(const std::string& arguments) {
    return RunShell(std::string(ABSENTIA_CLI) + " " + arguments + " 2>&1");
}

}  // namespace AbsentiaTest

// README.md's absentia-cli examples are what the program prints, to the byte.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "ReadmeExamples.h"

namespace AbsentiaTest {
namespace {

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct CliOutput {
    int Status = -1;
    std::string Output;  // stdout and stderr together, as a terminal shows them
};

CliOutput RunCli(const std::string& arguments) {
    const std::string command = std::string(ABSENTIA_CLI) + " " + arguments + " 2>&1";
    CliOutput run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.Output.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ReadmeExamples, EveryExamplePrintsWhatTheReadmeShows) {
    const std::string readme = ReadFile(ABSENTIA_README);
    ASSERT_FALSE(readme.empty()) << "cannot read " << ABSENTIA_README;
    const std::vector<ReadmeExample> examples = ExtractExamples(readme);
    ASSERT_FALSE(examples.empty()) << "README.md holds no \"$ absentia-cli\" example";
    for (const ReadmeExample& example : examples) {
        const CliOutput run = RunCli(example.Arguments);
        const std::string difference = FirstDifference(example.Expected, run.Output);
        EXPECT_TRUE(difference.empty())
            << "README.md line " << example.Line << ": $ absentia-cli " << example.Arguments
            << "\nexit status " << run.Status << "\n" << difference;
    }
}

// The extraction itself, on a small Markdown text.
TEST(ReadmeExamples, ExtractsCommandsAndTheirOutputFromFencedBlocksOnly) {
    const std::string markdown =
        "Text with $ absentia-cli prob outside a block.\n"
        "```sh\n"
        "cmake --build build\n"
        "```\n"
        "```\n"
        "$ absentia-cli prob --pop 10\n"
        "0.5\n"
        "\n"
        "$ ls\n"
        "file\n"
        "$ absentia-cli curve --json\n"
        "[]\n"
        "```\n"
        "After the block.\n";
    const std::vector<ReadmeExample> examples = ExtractExamples(markdown);
    ASSERT_EQ(examples.size(), 2u);
    EXPECT_EQ(examples[0].Line, 6);
    EXPECT_EQ(examples[0].Arguments, "prob --pop 10");
    EXPECT_EQ(examples[0].Expected, "0.5\n\n");
    EXPECT_EQ(examples[1].Line, 11);
    EXPECT_EQ(examples[1].Arguments, "curve --json");
    EXPECT_EQ(examples[1].Expected, "[]\n");
}

TEST(ReadmeExamples, DifferenceNamesTheFirstLineThatDiffers) {
    EXPECT_EQ(FirstDifference("a\nb\n", "a\nb\n"), "");
    EXPECT_EQ(FirstDifference("a\nb\n", "a\nc\n"),
              "output line 2 differs\n  README:  \"b\"\n  program: \"c\"\n"
              "README 2 lines, program 2 lines");
    EXPECT_EQ(FirstDifference("a\n", "a\nb\n"),
              "output line 2 differs\n  README:  (no line)\n  program: \"b\"\n"
              "README 1 lines, program 2 lines");
    EXPECT_EQ(FirstDifference("a\n", "a"),
              "README 1 lines, program 1 lines; the texts differ only in the final newline");
}

}  // namespace
}  // namespace AbsentiaTest

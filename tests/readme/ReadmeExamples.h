#pragma once
// The command-line examples of a Markdown text: inside a fenced block, a
// line "$ absentia-cli ARGUMENTS" and the lines after it, up to the next
// "$ " line or the closing fence, which are what the command prints.

#include <string>
#include <vector>

namespace AbsentiaTest {

struct ReadmeExample {
    int Line = 0;           // one-based line of the "$ " line
    std::string Arguments;  // as the shell gets them, after "absentia-cli "
    std::string Expected;   // every following line with its newline
};

std::vector<ReadmeExample> ExtractExamples(const std::string& markdown);

// Empty when equal; otherwise the first line that differs, both ways, and
// the line counts.
std::string FirstDifference(const std::string& expected, const std::string& actual);

}  // namespace AbsentiaTest

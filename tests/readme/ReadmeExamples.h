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

// The x87's logarithm and exponential instructions round differently from
// one processor maker to another in their last bit, so a probability printed
// as a full double (16 or 17 significant digits, as the JSON and CSV write
// it) can differ in its last bits between machines. Two lines are the same
// when they are equal but for such numbers, each pair at most this many
// doubles apart; every other character, and every shorter number, must match.
inline constexpr int MaxUlpsApart = 4;
bool SameUpToLastBits(const std::string& expected, const std::string& actual);

// Empty when equal (up to the last bits of full doubles); otherwise the first line that differs, both ways, and
// the line counts.
std::string FirstDifference(const std::string& expected, const std::string& actual);

}  // namespace AbsentiaTest

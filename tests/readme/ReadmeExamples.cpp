/*
 * Pulls the command-line examples out of a Markdown text and compares a program's output with
 * them. ExtractExamples walks the text line by line, flipping a fence state and adding each output
 * line to the example most recently found. FirstDifference splits both texts into lines and passes
 * each pair to SameUpToLastBits. That function lets numbers written as full doubles drift by a few
 * representable steps, while every other character must match exactly.
 */
#include "ReadmeExamples.h"

#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace AbsentiaTest {

namespace {

// Command begins with Prompt, so a command line matches both, and ExtractExamples must test
// Command first or every example would be taken for another program's command.
constexpr const char* Prompt = "$ ";
constexpr const char* Command = "$ absentia-cli ";

// rfind starting from position 0 can only match at the very start, so this is a prefix test that
// never searches the rest of text.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A fence opens or closes a block: three backticks, after at most three blanks.
bool IsFence(const std::string& line) {
    // Example: "   ```sh" has indent 3 and counts as a fence, and anything after the backticks,
    // such as a language name, is allowed; four blanks, or a line of only blanks, do not count.
    const std::size_t indent = line.find_first_not_of(' ');
    return indent != std::string::npos && indent <= 3 && line.compare(indent, 3, "```") == 0;
}

// getline drops each '\n', and a final newline adds no empty line, so "a\n" and "a" both give
// {"a"}; FirstDifference checks the ending on its own for that reason.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A number written as a full double: 16 or 17 significant digits.
bool IsFullDouble(const std::string& number) {
    int digits = 0;
    bool leading = true;
    // Counts only the mantissa's digits, stopping at the exponent and skipping the sign, the point
    // and leading zeros: "0.04834022708132385" has 16 and passes, while "0.106295" has 6 and
    // fails.
    for (std::size_t i = 0; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] < '0' || number[i] > '9') continue;
        if (leading && number[i] == '0') continue;
        leading = false;
        ++digits;
    }
    return digits >= 16;
}

// How many doubles lie between a and b, counted up to a small cap.
int UlpsApart(double a, double b) {
    if (a > b) std::swap(a, b);
    int steps = 0;
    // Each step moves a to the next double toward b, and the loop gives up one past MaxUlpsApart,
    // so any wider gap returns MaxUlpsApart + 1: enough for the caller's <= test, and far-apart
    // numbers cost only a few iterations.
    for (; a < b && steps <= MaxUlpsApart; ++steps) a = std::nextafter(a, b);
    return steps;
}

}  // namespace

bool SameUpToLastBits(const std::string& expected, const std::string& actual) {
    if (expected == actual) return true;
    // Matches integers, decimals and exponents, so the "e-06" of "1.868288227457986e-06" is part
    // of the number rather than text around it.
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
    std::sregex_iterator want(expected.begin(), expected.end(), number);
    std::sregex_iterator got(actual.begin(), actual.end(), number);
    const std::sregex_iterator end;
    std::size_t wantAt = 0, gotAt = 0;
    // Walks both texts' numbers in step; the text before each number, measured from the end of the
    // previous match, must be byte-equal.
    for (; want != end && got != end; ++want, ++got) {
        if (expected.compare(wantAt, want->position() - wantAt,
                             actual, gotAt, got->position() - gotAt) != 0)
            return false;
        const std::string a = want->str(), b = got->str();
        // Unequal numbers pass only when both are full doubles at most MaxUlpsApart apart;
        // "0.106295" against "0.106296" fails because neither has 16 digits.
        if (a != b && !(IsFullDouble(a) && IsFullDouble(b) &&
                        UlpsApart(std::strtod(a.c_str(), nullptr), std::strtod(b.c_str(), nullptr)) <=
                            MaxUlpsApart))
            return false;
        wantAt = want->position() + want->length();
        gotAt = got->position() + got->length();
    }
    // A number left over on either side, such as the ",1" of "[x,1]" against "[x]", or any
    // difference in the text after the last number, makes the lines unequal.
    return want == end && got == end && expected.substr(wantAt) == actual.substr(gotAt);
}

std::vector<ReadmeExample> ExtractExamples(const std::string& markdown) {
    std::vector<ReadmeExample> examples;
    bool inBlock = false;
    ReadmeExample* open = nullptr;  // the example whose output is being read
    const std::vector<std::string> lines = Lines(markdown);
    // The one-based Line is i + 1, the line of the command itself.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsFence(line)) {
            inBlock = !inBlock;
            // A fence also ends the example being read, so text after a closing fence never
            // becomes output.
            open = nullptr;
        } else if (inBlock && StartsWith(line, Command)) {
            examples.push_back({static_cast<int>(i + 1), line.substr(std::string(Command).size()), ""});
            // open is pointed at the new last element right after each push_back, so it never
            // refers to an element a reallocation of examples has moved.
            open = &examples.back();
        } else if (inBlock && StartsWith(line, Prompt)) {
            open = nullptr;  // another program's command: not an example
        } else if (open) {
            // Reached only while open is set, which happens only inside a block; blank lines are
            // kept, each as "\n".
            open->Expected += line + '\n';
        }
    }
    return examples;
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return {};
    const std::vector<std::string> want = Lines(expected);
    const std::vector<std::string> got = Lines(actual);
    std::ostringstream out;
    bool lineDiffers = false;
    // Runs to the end of the longer list, so a line present on only one side shows as "(no line)"
    // on the other.
    for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const bool hasWant = i < want.size();
        const bool hasGot = i < got.size();
        // Lines are compared with SameUpToLastBits, so a drift in the last bits of a full double
        // counts as no difference.
        if (hasWant && hasGot && SameUpToLastBits(want[i], got[i])) continue;
        out << "output line " << i + 1 << " differs\n"
            << "  README:  " << (hasWant ? "\"" + want[i] + "\"" : "(no line)") << '\n'
            << "  program: " << (hasGot ? "\"" + got[i] + "\"" : "(no line)") << '\n';
        lineDiffers = true;
        break;
    }
    // Lines() hides whether a text ends in a newline, so the last characters are compared
    // directly; an empty text counts as ending in '\0'.
    const bool sameEnding = (expected.empty() ? '\0' : expected.back()) == (actual.empty() ? '\0' : actual.back());
    if (!lineDiffers && sameEnding) return {};
    // The line counts are added both after a differing line and when only the endings differ.
    out << "README " << want.size() << " lines, program " << got.size() << " lines";
    if (!lineDiffers) out << "; the texts differ only in the final newline";
    return out.str();
}

}  // namespace AbsentiaTest

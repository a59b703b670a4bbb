#include "ReadmeExamples.h"

#include <sstream>

namespace AbsentiaTest {

namespace {

constexpr const char* Prompt = "$ ";
constexpr const char* Command = "$ absentia-cli ";

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A fence opens or closes a block: three backticks, after at most three blanks.
bool IsFence(const std::string& line) {
    const std::size_t indent = line.find_first_not_of(' ');
    return indent != std::string::npos && indent <= 3 && line.compare(indent, 3, "```") == 0;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<ReadmeExample> ExtractExamples(const std::string& markdown) {
    std::vector<ReadmeExample> examples;
    bool inBlock = false;
    ReadmeExample* open = nullptr;  // the example whose output is being read
    const std::vector<std::string> lines = Lines(markdown);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsFence(line)) {
            inBlock = !inBlock;
            open = nullptr;
        } else if (inBlock && StartsWith(line, Command)) {
            examples.push_back({static_cast<int>(i + 1), line.substr(std::string(Command).size()), ""});
            open = &examples.back();
        } else if (inBlock && StartsWith(line, Prompt)) {
            open = nullptr;  // another program's command: not an example
        } else if (open) {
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
    for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const bool hasWant = i < want.size();
        const bool hasGot = i < got.size();
        if (hasWant && hasGot && want[i] == got[i]) continue;
        out << "output line " << i + 1 << " differs\n"
            << "  README:  " << (hasWant ? "\"" + want[i] + "\"" : "(no line)") << '\n'
            << "  program: " << (hasGot ? "\"" + got[i] + "\"" : "(no line)") << '\n';
        break;
    }
    out << "README " << want.size() << " lines, program " << got.size() << " lines";
    if (out.str().find("differs") == std::string::npos)
        out << "; the texts differ only in the final newline";
    return out.str();
}

}  // namespace AbsentiaTest

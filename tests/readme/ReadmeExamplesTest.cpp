// README.md's absentia-cli examples are what the program prints, to the byte.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CliRun.h"
#include "ReadmeExamples.h"

namespace AbsentiaTest {
namespace {

// Binary mode keeps the bytes as written, so line ends reach ExtractExamples unchanged; a file
// that can't be opened gives an empty string, which the test's first assertion reports.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each example runs with its Arguments, and the program's Out is compared with the README's
// expected lines. EXPECT rather than ASSERT reports every failing example in one run, each with
// its README line, command and exit status.
TEST(ReadmeExamples, EveryExamplePrintsWhatTheReadmeShows) {
    const std::string readme = ReadFile(ABSENTIA_README);
    ASSERT_FALSE(readme.empty()) << "cannot read " << ABSENTIA_README;
    const std::vector<ReadmeExample> examples = ExtractExamples(readme);
    ASSERT_FALSE(examples.empty()) << "README.md holds no \"$ absentia-cli\" example";
    for (const ReadmeExample& example : examples) {
        const CliRun run = RunCliMerged(example.Arguments);
        const std::string difference = FirstDifference(example.Expected, run.Out);
        EXPECT_TRUE(difference.empty())
            << "README.md line " << example.Line << ": $ absentia-cli " << example.Arguments
            << "\nexit status " << run.Status << "\n" << difference;
    }
}

// The extraction itself, on a small Markdown text.
TEST(ReadmeExamples, ExtractsCommandsAndTheirOutputFromFencedBlocksOnly) {
    // The first text line mentions the command but doesn't start with it, and the sh block holds
    // no "$ " line. "$ ls" ends the first example, so "file" belongs to no example, and the blank
    // line after "0.5" stays in the first example's Expected.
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
    // Equal texts give an empty string, and a differing line is quoted both ways and then followed
    // by the counts. "a\n" against "a" has equal lines and differs only in its ending.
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

// Full doubles may differ in their last bits between processors; nothing
// else may differ.
TEST(ReadmeExamples, FullDoublesMayDifferInTheirLastBitsOnly) {
    struct Case {
        const char* expected;
        const char* actual;
        bool same;
    };
    // The two accepted cases differ by one representable double and in digit count, so comparing
    // them as text alone would fail them.
    const Case cases[] = {
        {"{\"p\":0.04834022708132385}", "{\"p\":0.048340227081323836}", true},  // 1 ulp, 16 vs 17 digits
        {"{\"p\":1.868288227457986e-06}", "{\"p\":1.8682882274579863e-06}", true},
        {"{\"p\":0.04834022708132385}", "{\"p\":0.04834022708132395}", false},  // far more than 4 ulps
        {"Type I error 0.106295", "Type I error 0.106296", false},                 // a printed figure
        {"n 398", "n 399", false},
        {"{\"p\":0.04834022708132385}", "{\"q\":0.048340227081323836}", false},  // the text around differs
        {"[0.95172505994626155]", "[0.95172505994626155,1]", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameUpToLastBits(c.expected, c.actual), c.same) << c.expected << " vs " << c.actual;
    // Through FirstDifference the same drift is no difference, because both texts end in a
    // newline.
    EXPECT_EQ(FirstDifference("{\"p\":0.04834022708132385}\n", "{\"p\":0.048340227081323836}\n"), "");
}

}  // namespace
}  // namespace AbsentiaTest

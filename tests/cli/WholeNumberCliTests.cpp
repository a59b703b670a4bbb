// Whole-number options read as typed, in decimal: a leading zero is a decimal
// zero, anything but digits with an optional sign is a usage error naming the
// option, and so is a value beyond 32 bits.

#include <gtest/gtest.h>

#include <string>

#include "CliRun.h"

namespace AbsentiaTest {
namespace {

// A valid command for each whole-number option, with VALUE where it goes.
const struct {
    const char* Option;
    const char* Command;
} OptionCommands[] = {
    {"--pop", "sample-size --sens 90 --spec 95 --prev 5 --pop VALUE"},
    {"--diseased", "sample-size --sens 90 --spec 95 --prev 5 --pop 1000 --diseased VALUE"},
    {"--max-sample", "sample-size --sens 90 --spec 95 --prev 5 --pop 1000 --max-sample VALUE"},
    {"--threshold", "sample-size --sens 90 --spec 95 --prev 5 --pop 1000 --threshold VALUE"},
    {"--sample", "analyse --sens 90 --spec 95 --prev 5 --pop 1000 --sample VALUE --reactors 2"},
    {"--reactors", "analyse --sens 90 --spec 95 --prev 5 --pop 1000 --sample 20 --reactors VALUE"},
    {"--diseased", "prob --pop 1000 --diseased VALUE --sample 300 --reactors 20 --sens 90 --spec 95"},
    {"--cutpoint", "evaluate --sens 90 --spec 95 --prev 5 --pop 1000 --sample 50 --cutpoint VALUE"},
    {"--sample", "curve --sens 90 --spec 95 --pop 1000 --sample VALUE --cutpoint 1 --prev 0:10"},
    {"--periods", "confidence --sens 90 --spec 95 --prev 5 --pop 1000 --sample 50 --cutpoint 3 --periods VALUE"},
    {"--cutpoint", "confidence --sens 90 --spec 95 --prev 5 --pop 1000 --sample 50 --cutpoint VALUE"},
    {"--reactors", "confidence --sens 90 --spec 95 --prev 5 --pop 1000 --sample 50 --reactors VALUE"},
    {"--max-sample", "region --sens 90 --spec 99 --herds 40:50 --within-prev 20 --herd-prev 5 --max-sample VALUE"},
    {"--threshold", "region --sens 90 --spec 99 --herds 40:50 --within-prev 20 --herd-prev 5 --threshold VALUE"},
    // A range of one value.
    {"--sample", "table --sens 90 --spec 95 --prev 5 --pop 1000 --sample VALUE --cutpoint 1"},
    {"--cutpoint", "table --sens 90 --spec 95 --prev 5 --pop 1000 --sample 50 --cutpoint VALUE"},
};

std::string With(const char* command, const std::string& value) {
    std::string text(command);
    return text.replace(text.find("VALUE"), 5, value);
}

TEST(CliWholeNumbers, AnythingButDecimalDigitsIsAUsageErrorNamingTheOption) {
    // As the shell hands them over: quoted where a blank or nothing is typed.
    for (const char* value : {"''", "0x10", "0X1F", "1e3", "12.0", "' 5'", "'5 '", "5-", "+-5",
                              "2147483648", "-2147483649", "99999999999999999999"})
        for (const auto& k : OptionCommands) {
            const std::string arguments = With(k.Command, value);
            SCOPED_TRACE(arguments);
            const CliRun run = RunCli(arguments);
            EXPECT_EQ(run.Status, 2);
            EXPECT_EQ(run.Out, "");
            const std::string firstLine = run.Err.substr(0, run.Err.find('\n'));
            EXPECT_EQ(firstLine.rfind("ERROR: ValidationError: " + std::string(k.Option) + ": \"", 0), 0u)
                << run.Err;
            EXPECT_NE(run.Err.find("Usage: absentia-cli"), std::string::npos) << run.Err;
        }
}

// Each bound of a range is read as a whole-number option is; what the bounds
// mean (order, step, length, sign) is refused with a reason instead.
TEST(CliWholeNumbers, RangeBoundsAreWholeNumbersToo) {
    const std::string table = "table --sens 90 --spec 95 --prev 5 --pop 1000 --cutpoint 1 --sample ";
    const struct {
        const char* range;
        const char* firstLine;  // of stderr
        int status;
    } cases[] = {
        {"10:x", "ERROR: ValidationError: --sample: \"10:x\" is not FROM:TO[:STEP] with whole numbers in decimal digits", 2},
        {"0x10:0x20", "ERROR: ValidationError: --sample: \"0x10:0x20\" is not FROM:TO[:STEP] with whole numbers in decimal digits", 2},
        {"10:20:", "ERROR: ValidationError: --sample: \"10:20:\" is not FROM:TO[:STEP] with whole numbers in decimal digits", 2},
        {"1:2:3:4", "ERROR: ValidationError: --sample: \"1:2:3:4\" is not FROM:TO[:STEP] with whole numbers in decimal digits", 2},
        {"'10: 20'", "ERROR: ValidationError: --sample: \"10: 20\" is not FROM:TO[:STEP] with whole numbers in decimal digits", 2},
        {"10:2147483648", "ERROR: ValidationError: --sample: \"10:2147483648\" is beyond the whole numbers from -2147483648 to 2147483647", 2},
        {"-5:10", "Invalid input", 1},
        {"20:10", "Invalid input", 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.range);
        const CliRun run = RunCli(table + k.range);
        EXPECT_EQ(run.Status, k.status);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), k.firstLine);
    }
    // Leading zeros and a plus sign are decimal, as in a single number.
    EXPECT_EQ(RunCli(table + "+010:012 --csv").Out, RunCli(table + "10:12 --csv").Out);
}

// Once C literals: 050 was 40 diseased units and 0300 a sample of 192.
TEST(CliWholeNumbers, LeadingZerosAndSignsAreDecimal) {
    const struct {
        const char* typed;
        const char* plain;
        const char* octal;  // what a C literal made of the typed text
    } cases[] = {
        {"--pop 1000 --diseased 050 --sample 300 --reactors 20",
         "--pop 1000 --diseased 50 --sample 300 --reactors 20",
         "--pop 1000 --diseased 40 --sample 300 --reactors 20"},
        {"--pop 1000 --diseased 50 --sample 0300 --reactors 020",
         "--pop 1000 --diseased 50 --sample 300 --reactors 20",
         "--pop 1000 --diseased 50 --sample 192 --reactors 16"},
        {"--pop +01000 --diseased +50 --sample 300 --reactors 20 --threshold 010000",
         "--pop 1000 --diseased 50 --sample 300 --reactors 20 --threshold 10000",
         "--pop 512 --diseased 50 --sample 300 --reactors 20 --threshold 4096"},
    };
    const std::string prob = "prob --sens 90 --spec 95 ";
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        const CliRun typed = RunCli(prob + k.typed);
        ASSERT_EQ(typed.Status, 0) << typed.Err;
        EXPECT_EQ(typed.Out, RunCli(prob + k.plain).Out);
        EXPECT_NE(typed.Out, RunCli(prob + k.octal).Out);
    }
}

TEST(CliWholeNumbers, TheLimitsOf32BitsAreTaken) {
    const CliRun largest = RunCli("evaluate --sens 90 --spec 95 --prev 5 --pop 2147483647 --sample 10 "
                                  "--cutpoint 1 --threshold 2147483647 --formula binomial");
    EXPECT_EQ(largest.Status, 0) << largest.Err;
    const CliRun lowest = RunCli("evaluate --sens 90 --spec 95 --prev 5 --pop 1000 --sample 10 "
                                 "--cutpoint -2147483648");
    EXPECT_EQ(lowest.Status, 1);
    EXPECT_EQ(lowest.Err, "Invalid input\nCut-point: must not be negative\n");
}

}  // namespace
}  // namespace AbsentiaTest

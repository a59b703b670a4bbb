// Scenarios written and read back, the version 1 format as written by hand,
// and the refusal of every kind of bad file with its reason.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenario.h"
#include "ScenarioSamples.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;

Scenario WithoutExplorer() {
    // EveryFieldScenario with the whole explorer section dropped, to test a file that has no
    // explorer.
    Scenario s = EveryFieldScenario();
    s.Explorer.reset();
    return s;
}

Scenario WithMostCompared() {
    Scenario s = EveryFieldScenario();
    // Three is the most designs that may be compared. The values span 0 up to the largest 32-bit
    // signed count, 2147483647.
    s.Explorer->Inputs.Compared = {{0, 0}, {398, 27}, {1, 2147483647}};
    s.Explorer->Confidence.Basis = OutcomeBasis::DeclaredFree;
    // Empty class and group lists must also read back as empty lists.
    s.Explorer->Region.Classes.clear();
    s.Explorer->Risk.Groups.clear();
    s.Main.Formula = FormulaChoice::SimpleBinomial;
    return s;
}

struct RoundTripCase {
    const char* Name;
    Scenario Saved;
};

TEST(ScenarioJson, EveryFieldReadsBackAsWrittenAndWritesTheSameBytes) {
    const std::vector<RoundTripCase> cases{
        {"every field", EveryFieldScenario()},
        {"no explorer", WithoutExplorer()},
        {"three compared designs, no classes or groups", WithMostCompared()},
        {"the defaults", Scenario{}},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string written = WriteScenario(c.Saved);
        const ScenarioReading reading = ReadScenario(written);
        ASSERT_TRUE(reading.Read) << reading.Refusal;
        EXPECT_EQ(reading.Refusal, "");
        // Reading back must give an equal scenario, and writing it again must give the same bytes.
        EXPECT_TRUE(*reading.Read == c.Saved);
        EXPECT_EQ(WriteScenario(*reading.Read), written);
        // Every written file ends with a newline.
        EXPECT_EQ(written.back(), '\n');
    }
}

// A file of version 1 as a person or an earlier Absentia wrote it: its keys in
// another order than the writer's, and a key this version does not know. A
// change of the format that leaves such files unread breaks this test.
constexpr const char* VersionOneFile = R"({
  "version": 1,
  "format": "absentia-scenario",
  "comment": "a key this version does not know is skipped",
  "main": {
    "options": { "formula": "simple-binomial", "alpha": "0.01", "beta": "0.1",
                 "maxSampleSize": "6400", "infinitePopulationThreshold": "10000" },
    "sampleSize": { "sensitivity": "95", "specificity": "99", "population": "20000",
                    "prevalence": "2", "diseased": "400", "diseasedTyped": false },
    "analysis": { "sensitivity": "Empfindlichkeit 9\u00b5", "specificity": "99", "population": "500",
                  "prevalence": "1.000", "diseased": "5", "diseasedTyped": true,
                  "sampleSize": "60", "reactors": "1" }
  },
  "explorer": {
    "test": { "sensitivity": "90", "specificity": "95", "prevalence": "5", "population": 100000,
              "diseasedTyped": false, "diseased": 5000, "formula": "modified-binomial-approximation",
              "infinitePopulationThreshold": 10000, "alpha": "0.05", "beta": "0.05" },
    "design": { "c": 27, "n": 398 },
    "ranges": { "sampleSizes": "199:597:2", "cutpoints": "0:54", "prevalences": "0:15:0.1" },
    "compared": [ { "n": 300, "c": 20 } ],
    "confidence": { "prior": "0.5", "introduction": "0.01", "target": "0.95", "periods": 10,
                    "outcome": "reactor-count", "reactors": 2 },
    "region": { "classes": [ { "size": "50", "count": "20" }, { "size": "200", "count": "5" } ],
                "withinHerdPrevalence": "20", "herdPrevalence": "2", "herdAlpha": "0.05",
                "herdBeta": "0.05", "alpha": "0.05", "beta": "0.05", "maxSampleSize": 3200 },
    "pooled": { "poolSensitivity": "90", "poolSpecificity": "99", "poolSize": 5,
                "largestPoolSize": 10, "maxSampleSize": 3200 },
    "risk": { "groups": [ { "relativeRisk": "3", "populationPercent": "10", "samplePercent": "40", "size": "" } ],
              "maxSampleSize": 3200 }
  }
}
)";

TEST(ScenarioJson, VersionOneFileWrittenByHandIsRead) {
    Scenario expected;
    expected.Main.SampleSize = {"95", "99", "20000", "2", "400", false};
    expected.Main.Analysis = {"Empfindlichkeit 9\xc2\xb5", "99", "500", "1.000", "5", true};
    expected.Main.AnalysedSampleSize = "60";
    expected.Main.AnalysedReactors = "1";
    expected.Main.Alpha = "0.01";
    expected.Main.Beta = "0.1";
    expected.Main.MaxSampleSize = "6400";
    expected.Main.InfPopThreshold = "10000";
    expected.Main.Formula = FormulaChoice::SimpleBinomial;
    ScenarioExplorer e;
    e.Inputs.Test = {"90", "95", "5", 100000, false, 5000, FormulaChoice::ModBinomApprox, 10000, "0.05", "0.05"};
    e.Inputs.Design = {398, 27};
    e.Inputs.SampleRange = "199:597:2";
    e.Inputs.CutpointRange = "0:54";
    e.Inputs.PrevalenceRange = "0:15:0.1";
    // The file's single compared design, with n 300 and c 20.
    e.Inputs.Compared = {{300, 20}};
    e.Confidence = {"0.5", "0.01", "0.95", 10, OutcomeBasis::ReactorCount, 2};
    e.Region.Classes = {{"50", "20"}, {"200", "5"}};
    e.Region.WithinPrevText = "20";
    e.Region.HerdPrevText = "2";
    e.Region.MaxSampleSize = 3200;
    e.Pooled = {"90", "99", 5, 10, 3200};
    e.Risk.Groups = {{"3", "10", "40", ""}};
    e.Risk.MaxSampleSize = 3200;
    expected.Explorer = e;

    const ScenarioReading reading = ReadScenario(VersionOneFile);
    ASSERT_TRUE(reading.Read) << reading.Refusal;
    // The file's keys are in another order and it holds an unknown key, but it must still read as
    // this scenario.
    EXPECT_TRUE(*reading.Read == expected);
}

// The smallest file accepted: the main window alone.
constexpr const char* MainOnly = R"({"format": "absentia-scenario", "version": 1, "main": {
  "sampleSize": {"sensitivity": "", "specificity": "", "population": "100", "prevalence": "0", "diseased": "0", "diseasedTyped": false},
  "analysis": {"sensitivity": "", "specificity": "", "population": "100", "prevalence": "0", "diseased": "0", "diseasedTyped": false, "sampleSize": "0", "reactors": "0"},
  "options": {"alpha": "0.05", "beta": "0.05", "maxSampleSize": "3200", "infinitePopulationThreshold": "10000", "formula": "modified-hypergeometric-exact"}}})";

// The file with one text replaced, which must be found in it.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Replaces only the first occurrence. If the text is missing, the failure names it and the
    // file is returned unchanged.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct RefusalCase {
    const char* Name;
    std::string Text;
    std::string Refusal;  // the whole reason, or its beginning when it ends with "..."
};

TEST(ScenarioJson, BadFilesAreRefusedWithTheirReason) {
    // The bad files are built from a std::string copy of the version 1 file, so its text can be
    // cut and replaced.
    const std::string v1 = VersionOneFile;
    const std::vector<RefusalCase> cases{
        {"empty", "", "it is not JSON: parse error at line 1, column 1: ..."},
        {"not JSON", "Sensitivity 95\n", "it is not JSON: parse error at line 1, column 1: ..."},
        {"cut short", v1.substr(0, 300), "it is not JSON: parse error at line 8, column 15: syntax error while parsing object key - ..."},
        {"a number beyond a double", "[1, 1.5e3666]",
         "it cannot be read as JSON: number overflow parsing '1.5e3666'."},
        {"bad UTF-8", Replaced(v1, "Empfindlichkeit", "Empfindlichkeit\xff"), "it is not JSON: ..."},
        {"a list", "[1, 2]", "it is not an Absentia scenario: the file holds a list, not an object in braces."},
        {"no format", Replaced(v1, "\"format\": \"absentia-scenario\",", ""),
         "it is not an Absentia scenario: \"format\" is not \"absentia-scenario\"."},
        {"another format", Replaced(v1, "absentia-scenario", "absentia-report"),
         "it is not an Absentia scenario: \"format\" is not \"absentia-scenario\"."},
        {"a newer version", Replaced(v1, "\"version\": 1", "\"version\": 2"),
         "it was written by a newer Absentia (version 2); this one reads up to version 1."},
        {"version 0", Replaced(v1, "\"version\": 1", "\"version\": 0"), "version must be 1 or more, not 0."},
        {"version as text", Replaced(v1, "\"version\": 1", "\"version\": \"1\""),
         "version must be a whole number, not a text."},
        {"no version", Replaced(v1, "\"version\": 1,", ""), "version is missing."},
        {"no main window", Replaced(v1, "\"main\"", "\"mains\""), "main is missing."},
        {"a missing text", Replaced(MainOnly, "\"alpha\": \"0.05\", ", ""), "main.options.alpha is missing."},
        {"a number for a text", Replaced(MainOnly, "\"alpha\": \"0.05\"", "\"alpha\": 0.05"),
         "main.options.alpha must be a text in quotes, not a number with a fraction or exponent."},
        {"a whole number for a text", Replaced(MainOnly, "\"population\": \"100\"", "\"population\": 100"),
         "main.sampleSize.population must be a text in quotes, not a whole number."},
        {"null for a flag", Replaced(MainOnly, "\"diseasedTyped\": false", "\"diseasedTyped\": null"),
         "main.sampleSize.diseasedTyped must be true or false, not null."},
        {"a text for an object", Replaced(MainOnly, "\"options\": {", "\"options\": \"none\", \"x\": {"),
         "main.options must be an object in braces, not a text."},
        {"an unknown formula", Replaced(MainOnly, "modified-hypergeometric-exact", "exact"),
         "main.options.formula must be one of modified-hypergeometric-exact, modified-binomial-approximation, "
         "simple-binomial, not \"exact\"."},
        {"an unknown outcome", Replaced(v1, "reactor-count", "reactors"),
         "explorer.confidence.outcome must be one of declared-free, reactor-count, not \"reactors\"."},
        {"a negative count", Replaced(v1, "\"n\": 398", "\"n\": -1"),
         "explorer.design.n must be a whole number from 0 to 2147483647, not -1."},
        {"a count beyond 32 bits", Replaced(v1, "\"population\": 100000", "\"population\": 2147483648"),
         "explorer.test.population must be a whole number from 0 to 2147483647, not 2147483648."},
        {"a count beyond 64 bits", Replaced(v1, "\"periods\": 10", "\"periods\": 18446744073709551616"),
         "explorer.confidence.periods must be a whole number, not a number with a fraction or exponent."},
        {"a count with a fraction", Replaced(v1, "\"c\": 27", "\"c\": 27.0"),
         "explorer.design.c must be a whole number, not a number with a fraction or exponent."},
        {"too many compared designs",
         Replaced(v1, "[ { \"n\": 300, \"c\": 20 } ]",
                  "[{\"n\": 1, \"c\": 0}, {\"n\": 2, \"c\": 0}, {\"n\": 3, \"c\": 0}, {\"n\": 4, \"c\": 0}]"),
         "explorer.compared holds 4 designs; at most 3 are compared."},
        {"a design that is no object", Replaced(v1, "[ { \"n\": 300, \"c\": 20 } ]", "[ [300, 20] ]"),
         "explorer.compared[0] must be an object in braces, not a list."},
        {"a class row missing a cell", Replaced(v1, "{ \"size\": \"200\", \"count\": \"5\" }", "{ \"size\": \"200\" }"),
         "explorer.region.classes[1].count is missing."},
        {"a risk cell as a number", Replaced(v1, "\"relativeRisk\": \"3\"", "\"relativeRisk\": 3"),
         "explorer.risk.groups[0].relativeRisk must be a text in quotes, not a whole number."},
        {"groups that are no list", Replaced(v1, "\"groups\": [", "\"groups\": {\"a\": 1}, \"x\": ["),
         "explorer.risk.groups must be a list in brackets, not an object."},
        {"explorer null", Replaced(MainOnly, "}}}", "}}, \"explorer\": null}"),
         "explorer must be an object in braces, not null."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const ScenarioReading reading = ReadScenario(c.Text);
        EXPECT_FALSE(reading.Read);
        // A reason ending in "..." is checked by its beginning only: rfind at position 0 succeeds
        // only when the refusal starts with that prefix.
        const bool prefix = c.Refusal.ends_with("...");
        if (prefix) EXPECT_EQ(reading.Refusal.rfind(c.Refusal.substr(0, c.Refusal.size() - 3), 0), 0u) << reading.Refusal;
        else EXPECT_EQ(reading.Refusal, c.Refusal);
    }
}

TEST(ScenarioJson, NotJsonNamesTheByteWhereItWentWrong) {
    // Counting from 1, the first comma after the 1 is byte 45 and the second comma is byte 46,
    // where the parse fails.
    const ScenarioReading reading = ReadScenario("{\"format\": \"absentia-scenario\", \"version\": 1,, }");
    ASSERT_FALSE(reading.Read);
    EXPECT_NE(reading.Refusal.find("(byte 46)."), std::string::npos) << reading.Refusal;
}

TEST(ScenarioJson, MainWindowAloneIsAScenarioWithNoExplorer) {
    const ScenarioReading reading = ReadScenario(MainOnly);
    ASSERT_TRUE(reading.Read) << reading.Refusal;
    // A file with no explorer key reads as a scenario whose Explorer is empty.
    EXPECT_FALSE(reading.Read->Explorer);
    EXPECT_EQ(reading.Read->Main.SampleSize.Population, "100");
}

}  // namespace
}  // namespace AbsentiaTest

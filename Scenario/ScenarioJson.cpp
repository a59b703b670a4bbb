// A scenario as JSON: written with its keys in a fixed order, two spaces of
// indentation and a closing line break, so that the same scenario is always
// the same bytes; read back field by field, each refusal naming its field.

#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Scenario.h"
#include "ScenarioFields.h"

namespace Absentia {

namespace {

using nlohmann::ordered_json;

// The named values of the enumerations, as the file spells them.
constexpr std::array<std::pair<FormulaChoice, const char*>, 3> FormulaNames{{
    {FormulaChoice::ModHyperExact, "modified-hypergeometric-exact"},
    {FormulaChoice::ModBinomApprox, "modified-binomial-approximation"},
    {FormulaChoice::SimpleBinomial, "simple-binomial"},
}};
// These spellings are what files hold, and Named refuses any other text, so renaming an entry
// would make files written earlier unreadable.
constexpr std::array<std::pair<OutcomeBasis, const char*>, 2> OutcomeNames{{
    {OutcomeBasis::DeclaredFree, "declared-free"},
    {OutcomeBasis::ReactorCount, "reactor-count"},
}};

// A linear search through the pairs; an enumeration value left out of the table would quietly be
// written as the first entry's name.
template <class Enum, std::size_t Size>
const char* NameOf(const std::array<std::pair<Enum, const char*>, Size>& names, Enum value) {
    for (const auto& [each, name] : names)
        if (each == value) return name;
    return names[0].second;  // every value is listed
}

template <class Enum, std::size_t Size>
Enum Named(const std::array<std::pair<Enum, const char*>, Size>& names, const ScenarioObject& object,
           std::string_view key) {
    // Text refuses a missing key or a non-string value before any name is compared; the comparison
    // is exact and case-sensitive.
    const std::string text = object.Text(key);
    std::string listed;
    for (const auto& [value, name] : names) {
        if (text == name) return value;
        // The list of accepted spellings grows during the search and is complete only when nothing
        // matched, the one case that uses it. For the formula "binomial" the refusal reads
        // "main.options.formula must be one of modified-hypergeometric-exact,
        // modified-binomial-approximation, simple-binomial, not "binomial".".
        listed += std::string(listed.empty() ? "" : ", ") + name;
    }
    throw ScenarioFieldError(object.Path(key) + " must be one of " + listed + ", not \"" + text + "\".");
}

// Writing ----------------------------------------------------------------

ordered_json TestJson(const ScenarioTest& t) {
    // Keys come out in this order because ordered_json keeps insertion order; each key here must
    // match what ReadTest reads back.
    return {{"sensitivity", t.Sens},      {"specificity", t.Spec},     {"population", t.Population},
            {"prevalence", t.Prevalence}, {"diseased", t.Diseased},    {"diseasedTyped", t.DiseasedTyped}};
}

ordered_json MainJson(const ScenarioMainWindow& m) {
    // The Analyse Results tab's sample size and reactor count go into the same object as its test
    // fields; ReadMain reads all of them back from "analysis".
    ordered_json analysis = TestJson(m.Analysis);
    analysis["sampleSize"] = m.AnalysedSampleSize;
    analysis["reactors"] = m.AnalysedReactors;
    return {{"sampleSize", TestJson(m.SampleSize)},
            {"analysis", analysis},
            {"options",
             {{"alpha", m.Alpha},
              {"beta", m.Beta},
              {"maxSampleSize", m.MaxSampleSize},
              {"infinitePopulationThreshold", m.InfPopThreshold},
              {"formula", NameOf(FormulaNames, m.Formula)}}}};
}

// ReadDesign reads n and c back with Count, so both must be whole numbers from 0 to INT32_MAX to
// be read again.
ordered_json DesignJson(const ExplorerDesign& d) { return {{"n", d.SampleSize}, {"c", d.Cutpoint}}; }

ordered_json ExplorerTestJson(const ExplorerTest& t) {
    // Sensitivity, specificity, prevalence, alpha and beta stay texts as typed, while population,
    // diseased and the threshold are read back with Count and so must be whole numbers.
    return {{"sensitivity", t.SensText},
            {"specificity", t.SpecText},
            {"prevalence", t.PrevText},
            {"population", t.Population},
            {"diseasedTyped", t.DiseasedTyped},
            {"diseased", t.Diseased},
            {"formula", NameOf(FormulaNames, t.Formula)},
            {"infinitePopulationThreshold", t.InfPopThreshold},
            {"alpha", t.AlphaText},
            {"beta", t.BetaText}};
}

ordered_json ExplorerJson(const ScenarioExplorer& e) {
    // The three lists are built first so that the object below can hold them; an empty input list
    // is written as [] and read back as an empty vector.
    ordered_json compared = ordered_json::array();
    for (const ExplorerDesign& d : e.Inputs.Compared) compared.push_back(DesignJson(d));
    ordered_json classes = ordered_json::array();
    for (const RegionClassTexts& c : e.Region.Classes) classes.push_back({{"size", c.first}, {"count", c.second}});
    ordered_json groups = ordered_json::array();
    for (const RiskGroupTexts& g : e.Risk.Groups)
        groups.push_back({{"relativeRisk", g.RelativeRisk},
                          {"populationPercent", g.PopulationPercent},
                          {"samplePercent", g.SamplePercent},
                          {"size", g.Size}});
    const ConfidenceTabInputs& c = e.Confidence;
    const RegionTabInputs& r = e.Region;
    const PooledTabInputs& p = e.Pooled;
    // The keys and their nesting here are what ReadExplorer reads back; a key renamed on one side
    // only makes every saved file refused for that field.
    return {{"test", ExplorerTestJson(e.Inputs.Test)},
            {"design", DesignJson(e.Inputs.Design)},
            {"ranges",
             {{"sampleSizes", e.Inputs.SampleRange},
              {"cutpoints", e.Inputs.CutpointRange},
              {"prevalences", e.Inputs.PrevalenceRange}}},
            {"compared", compared},
            {"confidence",
             {{"prior", c.PriorText},
              {"introduction", c.IntroductionText},
              {"target", c.TargetText},
              {"periods", c.Periods},
              {"outcome", NameOf(OutcomeNames, c.Basis)},
              {"reactors", c.Reactors}}},
            {"region",
             {{"classes", classes},
              {"withinHerdPrevalence", r.WithinPrevText},
              {"herdPrevalence", r.HerdPrevText},
              {"herdAlpha", r.Targets.HerdAlpha},
              {"herdBeta", r.Targets.HerdBeta},
              {"alpha", r.Targets.Alpha},
              {"beta", r.Targets.Beta},
              {"maxSampleSize", r.MaxSampleSize}}},
            {"pooled",
             {{"poolSensitivity", p.PoolSensText},
              {"poolSpecificity", p.PoolSpecText},
              {"poolSize", p.PoolSize},
              {"largestPoolSize", p.MaxPoolSize},
              {"maxSampleSize", p.MaxSampleSize}}},
            {"risk", {{"groups", groups}, {"maxSampleSize", e.Risk.MaxSampleSize}}}};
}

// Reading ----------------------------------------------------------------

ScenarioTest ReadTest(const ScenarioObject& o) {
    // A braced list is evaluated left to right, so the first missing or mistyped field in this
    // order is the one reported; the values fill ScenarioTest's members in their declared order.
    return {o.Text("sensitivity"), o.Text("specificity"), o.Text("population"), o.Text("prevalence"),
            o.Text("diseased"),    o.Flag("diseasedTyped")};
}

ScenarioMainWindow ReadMain(const ScenarioObject& o) {
    ScenarioMainWindow m;
    m.SampleSize = ReadTest(o.Object("sampleSize"));
    // The analysis object is read once and serves both the shared test fields and the two extra
    // ones.
    const ScenarioObject analysis = o.Object("analysis");
    m.Analysis = ReadTest(analysis);
    m.AnalysedSampleSize = analysis.Text("sampleSize");
    m.AnalysedReactors = analysis.Text("reactors");
    const ScenarioObject options = o.Object("options");
    m.Alpha = options.Text("alpha");
    m.Beta = options.Text("beta");
    m.MaxSampleSize = options.Text("maxSampleSize");
    m.InfPopThreshold = options.Text("infinitePopulationThreshold");
    // A formula name not in FormulaNames refuses the whole file rather than falling back to a
    // default.
    m.Formula = Named(FormulaNames, options, "formula");
    return m;
}

// The braced list reads n before c, so a file lacking both reports n.
ExplorerDesign ReadDesign(const ScenarioObject& o) { return {o.Count("n"), o.Count("c")}; }

ExplorerTest ReadExplorerTest(const ScenarioObject& o) {
    ExplorerTest t;
    t.SensText = o.Text("sensitivity");
    t.SpecText = o.Text("specificity");
    t.PrevText = o.Text("prevalence");
    t.Population = o.Count("population");
    t.DiseasedTyped = o.Flag("diseasedTyped");
    t.Diseased = o.Count("diseased");
    t.Formula = Named(FormulaNames, o, "formula");
    t.InfPopThreshold = o.Count("infinitePopulationThreshold");
    t.AlphaText = o.Text("alpha");
    t.BetaText = o.Text("beta");
    return t;
}

// Each element of the list at `key` as an object, read by `read`.
template <class Read>
auto ReadList(const ScenarioObject& o, std::string_view key, Read read) {
    // Array refuses a value that is not a list; an empty list gives an empty vector.
    const nlohmann::json& list = o.Array(key);
    std::vector<decltype(read(std::declval<ScenarioObject>()))> rows;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Each element is named by its index, so the third element of "explorer.compared" is
        // "explorer.compared[2]".
        const std::string path = o.Path(key) + "[" + std::to_string(i) + "]";
        if (!list[i].is_object())
            throw ScenarioFieldError(path + " must be an object in braces, not " + JsonKind(list[i]) + ".");
        rows.push_back(read(ScenarioObject(list[i], path)));
    }
    return rows;
}

ScenarioExplorer ReadExplorer(const ScenarioObject& o) {
    ScenarioExplorer e;
    e.Inputs.Test = ReadExplorerTest(o.Object("test"));
    e.Inputs.Design = ReadDesign(o.Object("design"));
    const ScenarioObject ranges = o.Object("ranges");
    e.Inputs.SampleRange = ranges.Text("sampleSizes");
    e.Inputs.CutpointRange = ranges.Text("cutpoints");
    e.Inputs.PrevalenceRange = ranges.Text("prevalences");
    // Every element is read before the count is checked, so a bad element in an over-long list is
    // reported before its length.
    e.Inputs.Compared = ReadList(o, "compared", ReadDesign);
    if (e.Inputs.Compared.size() > MaxComparedDesigns)
        throw ScenarioFieldError(o.Path("compared") + " holds " + std::to_string(e.Inputs.Compared.size()) +
                                 " designs; at most " + std::to_string(MaxComparedDesigns) + " are compared.");

    const ScenarioObject c = o.Object("confidence");
    e.Confidence.PriorText = c.Text("prior");
    e.Confidence.IntroductionText = c.Text("introduction");
    e.Confidence.TargetText = c.Text("target");
    e.Confidence.Periods = c.Count("periods");
    e.Confidence.Basis = Named(OutcomeNames, c, "outcome");
    e.Confidence.Reactors = c.Count("reactors");

    const ScenarioObject r = o.Object("region");
    // Class sizes and counts are kept as texts, as the writer stores them.
    e.Region.Classes = ReadList(r, "classes", [](const ScenarioObject& row) {
        return RegionClassTexts{row.Text("size"), row.Text("count")};
    });
    e.Region.WithinPrevText = r.Text("withinHerdPrevalence");
    e.Region.HerdPrevText = r.Text("herdPrevalence");
    // The braced list fills the targets' members in their declared order, so these four keys must
    // stay in that order.
    e.Region.Targets = {r.Text("herdAlpha"), r.Text("herdBeta"), r.Text("alpha"), r.Text("beta")};
    e.Region.MaxSampleSize = r.Count("maxSampleSize");

    const ScenarioObject p = o.Object("pooled");
    e.Pooled.PoolSensText = p.Text("poolSensitivity");
    e.Pooled.PoolSpecText = p.Text("poolSpecificity");
    e.Pooled.PoolSize = p.Count("poolSize");
    e.Pooled.MaxPoolSize = p.Count("largestPoolSize");
    e.Pooled.MaxSampleSize = p.Count("maxSampleSize");

    const ScenarioObject risk = o.Object("risk");
    e.Risk.Groups = ReadList(risk, "groups", [](const ScenarioObject& row) {
        return RiskGroupTexts{row.Text("relativeRisk"), row.Text("populationPercent"), row.Text("samplePercent"),
                              row.Text("size")};
    });
    e.Risk.MaxSampleSize = risk.Count("maxSampleSize");
    return e;
}

// The format and version, before any field: a foreign or newer file is
// named as such rather than by the first field it lacks.
void CheckFormat(const nlohmann::json& document) {
    // A missing, non-string or different "format" all give the same refusal, before anything else
    // is read.
    const auto format = document.find("format");
    if (format == document.end() || !format->is_string() || *format != ScenarioFormatName)
        throw ScenarioFieldError("it is not an Absentia scenario: \"format\" is not \"" +
                                 std::string(ScenarioFormatName) + "\".");
    const ScenarioObject top(document, "");
    // Count names the field "version", since the top path is empty; it refuses negatives and
    // non-integers, so only 0 reaches the next test, which is why that message can quote 0.
    const int32_t version = top.Count("version");
    if (version < 1) throw ScenarioFieldError("version must be 1 or more, not 0.");
    // With ScenarioFormatVersion at 1, a file of version 2 is refused as written by a newer
    // Absentia; versions 1 up to the current one are read alike.
    if (version > ScenarioFormatVersion)
        throw ScenarioFieldError("it was written by a newer Absentia (version " + std::to_string(version) +
                                 "); this one reads up to version " + std::to_string(ScenarioFormatVersion) + ".");
}

// nlohmann's message without its code: "parse error at line 1, column 3: ...".
std::string ParseErrorText(const nlohmann::json::exception& error) {
    // nlohmann's message starts with a bracketed code ending in "] "; everything up to and
    // including it is dropped. A message that does not start with "[json.exception", or has no "]
    // ", is kept whole.
    std::string text = error.what();
    if (const std::size_t code = text.find("] "); text.rfind("[json.exception", 0) == 0 && code != std::string::npos)
        text.erase(0, code + 2);
    return text;
}

}  // namespace

// "format" and "version" come first so that a reader meets them before the data; "explorer" is
// written only when present, and ReadScenario restores it only when the key exists, so an absent
// explorer survives a round trip.
std::string WriteScenario(const Scenario& scenario) {
    ordered_json document = {{"format", ScenarioFormatName},
                             {"version", ScenarioFormatVersion},
                             {"main", MainJson(scenario.Main)}};
    if (scenario.Explorer) document["explorer"] = ExplorerJson(*scenario.Explorer);
    // A text that is not UTF-8 (none read from a file is) is written with
    // U+FFFD in place of its bad bytes rather than not at all.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

ScenarioReading ReadScenario(std::string_view text) {
    nlohmann::json document;
    try {
        // parse_error derives from nlohmann::json::exception, so it must be caught first to report
        // the byte where parsing stopped.
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return {std::nullopt, "it is not JSON: " + ParseErrorText(error) + " (byte " + std::to_string(error.byte) +
                                  ")."};
    } catch (const nlohmann::json::exception& error) {
        // Well-formed, but a number beyond the range of a double.
        return {std::nullopt, "it cannot be read as JSON: " + ParseErrorText(error) + "."};
    }
    // ScenarioObject expects an object, so a file holding, say, a list or a bare number is refused
    // here, naming what it holds.
    if (!document.is_object())
        return {std::nullopt, "it is not an Absentia scenario: the file holds " + JsonKind(document) +
                                  ", not an object in braces."};
    // Every field refusal is a ScenarioFieldError caught here: the first problem ends the reading
    // and no partly read scenario is returned.
    try {
        CheckFormat(document);
        const ScenarioObject top(document, "");
        Scenario scenario;
        scenario.Main = ReadMain(top.Object("main"));
        // An "explorer" key whose value is not an object is refused by Object rather than treated
        // as absent.
        if (top.Has("explorer")) scenario.Explorer = ReadExplorer(top.Object("explorer"));
        return {scenario, {}};
    } catch (const ScenarioFieldError& refused) {
        return {std::nullopt, refused.what()};
    }
}

}  // namespace Absentia

/*
 * Builds the reasons to refuse typed inputs. Each check returns a reason that starts with its
 * field's label, or an empty text when the input passes. The range checks run ConversionRefusal
 * first, so a text that is not a number is reported before its range. FirstRefusal keeps the first
 * non-empty reason of a list, although every check in that list has already run. Accepted
 * percentages become proportions, and the error levels are converted from the settings' texts.
 */
#include "InputChecks.h"

#include <algorithm>
#include <exception>

#include "MathErrors.h"

namespace Absentia {

std::string PrevalenceRefusal(const std::string& text,
                              const NumberHelpers::RealConversion& converted) {
    std::string reason = ConversionRefusal(FieldLabels::Prevalence, text, converted);
    // The range test is negated, so a value that fails both comparisons, NaN included, is refused.
    if (reason.empty() && !(converted.Value > 0.0 && converted.Value <= 100.0))
        reason = std::string(FieldLabels::Prevalence) + ": must be above 0 and at most 100";
    return reason;
}

namespace {

std::string ErrorLevelRefusal(const char* label, const std::string& text) {
    const NumberHelpers::RealConversion converted = NumberHelpers::ConvertReal(text);
    if (std::string reason = ConversionRefusal(label, text, converted); !reason.empty()) return reason;
    // The open-interval check comes first, so 1.5 gets "below 1"; 0.99995 passes it and is then
    // refused against MaxErrorLevel.
    if (!(converted.Value > 0.0 && converted.Value < 1.0))
        return std::string(label) + ": must be above 0 and below 1";
    if (converted.Value >= MaxErrorLevel)
        return std::string(label) + ": must be below " + MaxErrorLevelText;
    return {};
}

}  // namespace

std::string FirstRefusal(std::initializer_list<std::string> reasons) {
    for (const std::string& reason : reasons)
        if (!reason.empty()) return reason;
    return {};
}

std::string ConversionRefusal(const char* label, const std::string& text,
                              const NumberHelpers::RealConversion& converted) {
    // A nonzero ErrorPos means the text did not fully convert; this is reported ahead of
    // OutOfRange.
    if (converted.ErrorPos != 0) return std::string(label) + ": " + Quoted(text) + " is not a number";
    if (converted.OutOfRange)
        return std::string(label) + ": " + Quoted(text) + " is beyond the range of a number";
    return {};
}

std::string PercentageRefusal(const char* label, const std::string& text,
                              const NumberHelpers::RealConversion& converted) {
    std::string reason = ConversionRefusal(label, text, converted);
    if (reason.empty() && !(converted.Value >= 0.0 && converted.Value <= 100.0))
        reason = std::string(label) + ": must be between 0 and 100";
    return reason;
}

TypedPercentages ConvertPercentages(const std::string& sensText, const std::string& specText,
                                    const std::string& prevText) {
    TypedPercentages typed;
    // The texts are kept beside their conversions so a refusal can quote exactly what was typed.
    typed.SpecText = specText;
    typed.SensText = sensText;
    typed.PrevText = prevText;
    typed.Spec = NumberHelpers::ConvertReal(specText);
    typed.Sens = NumberHelpers::ConvertReal(sensText);
    typed.Prev = NumberHelpers::ConvertReal(prevText);
    return typed;
}

DiseasedPopulation AcceptedPopulation(const TypedPercentages& typed, int32_t population,
                                      const CalcSettings& settings) {
    return {population, Proportion(typed.Prev), Proportion(typed.Sens), Proportion(typed.Spec), settings};
}

SurveyInputs AcceptedSurveyInputs(const TypedPercentages& typed, int32_t population,
                                  const CalcSettings& settings) {
    // Assumes PercentagesRefusal and ErrorLevelsRefusal have returned empty; otherwise the error
    // levels hold partial conversions.
    SurveyInputs inputs{AcceptedPopulation(typed, population, settings)};
    const ErrorLevels levels = ConvertedErrorLevels(settings);
    inputs.Alpha = levels.Alpha;
    inputs.Beta = levels.Beta;
    return inputs;
}

ErrorLevels ConvertedErrorLevels(const CalcSettings& settings) {
    return {NumberHelpers::ConvertReal(settings.AlphaText).Value,
            NumberHelpers::ConvertReal(settings.BetaText).Value};
}

std::string PercentagesRefusal(const TypedPercentages& typed) {
    // With several bad fields, the specificity's reason wins over the sensitivity's, and that over
    // the prevalence's.
    return FirstRefusal({
        PercentageRefusal(FieldLabels::Specificity, typed.SpecText, typed.Spec),
        PercentageRefusal(FieldLabels::Sensitivity, typed.SensText, typed.Sens),
        PrevalenceRefusal(typed.PrevText, typed.Prev),
    });
}

std::string ErrorLevelsRefusal(const CalcSettings& settings) {
    return FirstRefusal({
        ErrorLevelRefusal(FieldLabels::Alpha, settings.AlphaText),
        ErrorLevelRefusal(FieldLabels::Beta, settings.BetaText),
    });
}

std::string PopulationRefusal(int32_t population) {
    if (population >= 1) return {};
    return std::string(FieldLabels::Population) + ": must be at least 1";
}

std::string NonNegativeRefusal(const char* label, int32_t value) {
    if (value >= 0) return {};
    return std::string(label) + ": must not be negative";
}

std::string SurveyCountsRefusal(int32_t population, int32_t sampleSize, int32_t reactors) {
    using std::string;
    // The order decides which reason shows; e.g. population 5, sample 10, reactors 12 reports the
    // reactors exceeding the sample before the sample exceeding the population.
    if (sampleSize < 0) return string(FieldLabels::SampleSize) + ": must not be negative";
    if (reactors < 0) return string(FieldLabels::Reactors) + ": must not be negative";
    if (reactors > sampleSize)
        return string(FieldLabels::Reactors) + ": must not exceed the survey sample size";
    if (sampleSize > population)
        return string(FieldLabels::SampleSize) + ": must not exceed the population size";
    return {};
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string ExceptionReason(const std::exception& error) {
    std::string reason = error.what();
    // The engine's underflow message breaks its two lines with a bare \r.
    std::replace(reason.begin(), reason.end(), '\r', ' ');
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    return reason;
}

std::string ExceptionReason(const std::exception& error, double Sens, double Spec) {
    const bool zeroDivide = dynamic_cast<const SurveyStats::EZeroDivide*>(&error) != nullptr;
    // When both are 0, the sensitivity is named.
    const char* field = Sens == 0.0 ? FieldLabels::Sensitivity : Spec == 0.0 ? FieldLabels::Specificity : nullptr;
    // Any other error, or a division by zero with neither at 0, keeps the plain one-line reason.
    if (!zeroDivide || field == nullptr) return ExceptionReason(error);
    return std::string(field) + ": 0 cannot be used with this formula, which takes its logarithm (" +
           ExceptionReason(error) + "); type a value above 0";
}

}  // namespace Absentia

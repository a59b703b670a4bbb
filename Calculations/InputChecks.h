#pragma once
// The checks every calculation runs on its typed inputs before it starts. Each returns
// the reason to refuse the input, naming the field by its window label, or an
// empty text when the input is accepted. The reason becomes the detail of the
// "Invalid input" message.

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>

#include "CalcSettings.h"
#include "DiseasedPopulation.h"
#include "NumberHelpers.h"

namespace Absentia {

inline constexpr const char* InvalidInputMessage = "Invalid input";

namespace FieldLabels {
inline constexpr const char* Sensitivity = "Test Sensitivity";
inline constexpr const char* Specificity = "Test Specificity";
inline constexpr const char* Prevalence = "Prevalence";
inline constexpr const char* Alpha = "Type I Error Level (alpha)";
inline constexpr const char* Beta = "Type II Error Level (beta)";
inline constexpr const char* Population = "Population Size";
inline constexpr const char* SampleSize = "Survey Sample Size";
inline constexpr const char* Reactors = "Number of positive reactors";
inline constexpr const char* MaxSampleSize = "Maximum Sample Size";
inline constexpr const char* InfPopThreshold = "Infinite Population Threshold";
}  // namespace FieldLabels

// The three typed percentages, converted but not yet checked.
struct TypedPercentages {
    std::string SpecText, SensText, PrevText;
    NumberHelpers::RealConversion Spec, Sens, Prev;
};

// Converted in the order specificity, sensitivity, prevalence.
TypedPercentages ConvertPercentages(const std::string& sensText, const std::string& specText,
                                    const std::string& prevText);

// The error levels alpha and beta as numbers.
struct ErrorLevels {
    double Alpha = 0.05;
    double Beta = 0.05;
};

// The texts of the settings converted; a text that is not a number gives the
// conversion's partial value (ErrorLevelsRefusal refuses such texts first).
ErrorLevels ConvertedErrorLevels(const CalcSettings& settings);

// The first of the reasons that is not empty, in the order given; empty when
// every one is: the first refusal of a list of checks wins.
std::string FirstRefusal(std::initializer_list<std::string> reasons);

// Empty when the typed text converted to a usable double; `label` names its field.
std::string ConversionRefusal(const char* label, const std::string& text,
                              const NumberHelpers::RealConversion& converted);

// A percentage that must be a number in [0, 100]; `label` names its field.
std::string PercentageRefusal(const char* label, const std::string& text,
                              const NumberHelpers::RealConversion& converted);

// The design prevalence: a number in (0, 100].
std::string PrevalenceRefusal(const std::string& text, const NumberHelpers::RealConversion& converted);

// Sensitivity and specificity in [0, 100], prevalence in (0, 100], each a number.
std::string PercentagesRefusal(const TypedPercentages& typed);

// The largest error level is below it: within the tolerance of 0.0001 with
// which the search accepts a type I error, a level of 0.9999 or more is met
// by every design.
inline constexpr double MaxErrorLevel = 0.9999;
inline constexpr const char* MaxErrorLevelText = "0.9999";

// alpha and beta each a number above 0 and below MaxErrorLevel.
std::string ErrorLevelsRefusal(const CalcSettings& settings);

// A percentage as a proportion: divided by 100, as a double. Every front end
// and every calculation converts a typed percentage so.
inline double Proportion(double percent) { return percent / 100; }
inline double Proportion(const NumberHelpers::RealConversion& percent) { return Proportion(percent.Value); }

// The population, the test and the design prevalence as proportions, and the
// settings: what the typed percentages give once accepted.
DiseasedPopulation AcceptedPopulation(const TypedPercentages& typed, int32_t population,
                                      const CalcSettings& settings);

// What the search and the analysis both take, as values: the accepted
// population, test and prevalence, and the converted error levels.
struct SurveyInputs : DiseasedPopulation {
    double Alpha = 0.05;
    double Beta = 0.05;
};

// The typed inputs once accepted.
SurveyInputs AcceptedSurveyInputs(const TypedPercentages& typed, int32_t population,
                                  const CalcSettings& settings);

// A population of at least one unit: an empty or negative one has no sample.
std::string PopulationRefusal(int32_t population);

// A whole number of the Options tab (Maximum Sample Size, Infinite Population
// Threshold) that must not be negative; `label` names its field.
std::string NonNegativeRefusal(const char* label, int32_t value);

// A finished survey: 0 <= reactors <= sample size <= population.
std::string SurveyCountsRefusal(int32_t population, int32_t sampleSize, int32_t reactors);

// A typed text in quotes, as a reason quotes it.
std::string Quoted(const std::string& text);

// The reason of a failure that gives none.
inline constexpr const char* CalculationFailedReason = "the calculation failed";

// The reason an exception gives, on one line.
std::string ExceptionReason(const std::exception& error);

// The same for an engine error of a calculation with the test (Sens, Spec),
// proportions: a division by zero where the sensitivity or the specificity is
// 0 names that field and says why (the formula takes its logarithm).
std::string ExceptionReason(const std::exception& error, double Sens, double Spec);

}  // namespace Absentia

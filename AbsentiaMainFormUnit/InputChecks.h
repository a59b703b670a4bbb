#pragma once
// The checks both Calculate handlers run before a calculation. Each returns
// the reason to refuse the input, naming the field by its window label, or an
// empty text when the input is accepted. The reason becomes the detail of the
// "Invalid input" message.

#include <cstdint>
#include <exception>
#include <string>

#include "CalcSettings.h"
#include "IMainFormOperations.h"
#include "NumberHelpers.h"
#include "TCalcState.h"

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

TypedPercentages ConvertPercentages(const std::string& specText, const std::string& sensText,
                                    const std::string& prevText);

// The shared state keeps the typed percentages as converted, before any
// check; a number beyond the range of a double is not stored.
void StoreTypedPercentages(const TypedPercentages& typed, TCalcState& state);

// Empty when the typed text converted to a usable double; `label` names its field.
std::string ConversionRefusal(const char* label, const std::string& text,
                              const NumberHelpers::RealConversion& converted);

// A percentage that must be a number in [0, 100]; `label` names its field.
std::string PercentageRefusal(const char* label, const std::string& text,
                              const NumberHelpers::RealConversion& converted);

// Sensitivity and specificity in [0, 100], prevalence in (0, 100], each a number.
std::string PercentagesRefusal(const TypedPercentages& typed);

// alpha and beta each a number in the open interval (0, 1).
std::string ErrorLevelsRefusal(const CalcSettings& settings);

// A population of at least one unit: an empty or negative one has no sample.
std::string PopulationRefusal(int32_t population);

// A finished survey: 0 <= reactors <= sample size <= population.
std::string SurveyCountsRefusal(int32_t population, int32_t sampleSize, int32_t reactors);

// "Invalid input" with the reason as its detail.
void RefuseInput(IMainFormOperations& form, const std::string& reason);

// The reason an exception gives, on one line.
std::string ExceptionReason(const std::exception& error);

}  // namespace Absentia

/*
 * Turns a risk-based request into an answer, in a set order: the inputs are checked, then the
 * group model is built and its figures stored in the answer, then the task is checked against that
 * model, and only then is a search or an evaluation run. The answer starts as a Failure, so every
 * early return and every caught engine error needs only its Message set. A result comes only
 * through Answer, which sets the kind, each group's n_g and the design figures together.
 */
#include "RiskDesign.h"

#include <exception>

#include "RiskChecks.h"
#include "RiskSearch.h"

namespace Absentia {

namespace {

std::vector<RiskGroupAnswer> GroupAnswers(const RiskPopulation& population) {
    std::vector<RiskGroupAnswer> groups;
    // Each group's extended-precision figures are narrowed to doubles, and SampleSize stays 0
    // until a result is written.
    for (const RiskGroupModel& m : population.Groups)
        groups.push_back({m.Typed, static_cast<double>(m.PopulationShare), static_cast<double>(m.SampleShare),
                          static_cast<double>(m.AdjustedRisk), static_cast<double>(m.EffectivePrevalence), m.Size,
                          m.Diseased, 0});
    return groups;
}

void Answer(RiskAnswer& answer, const GroupSamples& samples, const RiskFigures& figures) {
    answer.Kind = OutcomeKind::Result;
    // Indexed by group, so samples must hold one entry per group of the population the groups were
    // built from.
    for (std::size_t g = 0; g < answer.Groups.size(); ++g) answer.Groups[g].SampleSize = samples[g];
    answer.Design = figures;
}

void Search(const RiskPopulation& population, const ErrorLevels& levels, RiskAnswer& answer) {
    const RiskSearchOutcome outcome = SearchRiskDesign(population, levels);
    // Any other outcome passes on its kind and reason, leaving each SampleSize at 0 and Design
    // empty.
    if (outcome.Kind == OutcomeKind::Result) return Answer(answer, outcome.Samples, outcome.Figures);
    answer.Kind = outcome.Kind;
    answer.Message = outcome.Message;
}

void Evaluate(const RiskRequest& request, const RiskPopulation& population, const ErrorLevels& levels,
              RiskAnswer& answer) {
    const GroupSamples samples = EvaluatedSamples(request, population);
    // n is the evaluated total; the checks have kept it within the program's largest sample size,
    // so it fits in 32 bits.
    const auto n = static_cast<int32_t>(TotalOf(samples));
    try {
        // A typed cut-point is used as it stands, since the checks made 0 <= c <= n; otherwise it
        // is found for the total n against beta.
        const int32_t c = request.Cutpoint ? static_cast<int32_t>(*request.Cutpoint)
                                           : RiskCutPoint(n, population.Sens, population.Spec, levels.Beta,
                                                          population.Settings.Sums)
                                                 .Cutpoint;
        Answer(answer, samples, EvaluateRiskDesign(population, samples, c, levels));
    } catch (const std::exception& error) {
        // The throw comes before Answer is reached, so the kind stays Failure and no figures are
        // set.
        answer.Message = ExceptionReason(error);
    }
}

}  // namespace

RiskAnswer DesignRiskBased(const RiskRequest& request) {
    RiskAnswer answer;
    answer.Message = RiskInputsRefusal(request);
    if (!answer.Message.empty()) return answer;
    const RiskPopulation population = RiskPopulationOf(request);
    // Groups are stored before the task check, so a task refusal still returns the groups'
    // figures.
    answer.Groups = GroupAnswers(population);
    answer.Message = RiskTaskRefusal(request, population);
    if (!answer.Message.empty()) return answer;
    const ErrorLevels levels = ConvertedErrorLevels(request.Settings);
    if (request.Task == RiskTask::Search) Search(population, levels, answer);
    else Evaluate(request, population, levels, answer);
    return answer;
}

}  // namespace Absentia

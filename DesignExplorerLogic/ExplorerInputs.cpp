#include "ExplorerInputs.h"

#include "PrevalenceConversion.h"

namespace Absentia {

ResolvedTest ResolveTest(const ExplorerTest& test) {
    ResolvedTest resolved;
    resolved.Population = test.Population;
    if (test.DiseasedTyped) {
        resolved.Diseased = test.Diseased;
        // With no population there is no prevalence; the empty text is refused.
        resolved.PrevText = PrevalenceTextFromDiseased(test.Diseased, test.Population).value_or("");
    } else {
        resolved.PrevText = test.PrevText;
        // A prevalence the window would not take leaves no diseased units; the
        // prevalence itself is refused.
        resolved.Diseased =
            static_cast<int32_t>(DiseasedFromPrevalenceText(test.PrevText, test.Population).value_or(0));
    }
    resolved.Typed = ConvertPercentages(test.SensText, test.SpecText, resolved.PrevText);
    resolved.Settings.Formula = test.Formula;
    resolved.Settings.InfPopThreshold = test.InfPopThreshold;
    resolved.Settings.AlphaText = test.AlphaText;
    resolved.Settings.BetaText = test.BetaText;
    resolved.Settings.D = resolved.Diseased;
    return resolved;
}

}  // namespace Absentia

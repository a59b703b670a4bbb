/*
 * Builds the text of the iteration list: each TIterationLine becomes one row of three integers and
 * a probability formatted by NumberHelpers, and the rows follow the header.
 */
#include "TIterationLine.h"

#include "NumberHelpers.h"

namespace Absentia {

std::string TIterationLine::Text() const {
    using NumberHelpers::FormatFixed;
    using NumberHelpers::FormatInt;
    return FormatInt(Iteration, 3) + FormatInt(SampleSize, 7) + FormatInt(Cutpoint, 7) +
           FormatFixed(Probability, 6, 12);
}

std::string IterationListText(const std::vector<TIterationLine>& lines) {
    std::string text = std::string(IterationListHeader) + '\n';
    // An empty list yields the header line alone.
    for (const TIterationLine& line : lines) text += line.Text() + '\n';
    return text;
}

}  // namespace Absentia

#pragma once
// How a calculation ended: with a result, with one of the search's two stop
// warnings, or failed (an engine error) with its reason.

#include <functional>

#include "TIterationLine.h"

namespace Absentia {

enum class OutcomeKind { Result, StopWarning, Failure };

// Receives each iteration line of the search as soon as it is formed, so that
// a window can show it at once.
using IterationSink = std::function<void(const TIterationLine&)>;

}  // namespace Absentia

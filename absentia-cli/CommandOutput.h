#pragma once
// What the subcommands print for a request, shared with `run`, which makes
// its requests from a scenario file as the explorer's tabs make theirs. Each
// prints to `out` (text, CSV or JSON) or refuses on `err`, and returns the
// exit status.

#include <ostream>

#include "CommandOptions.h"
#include "ConfidenceOfDesign.h"
#include "EvaluationOfDesign.h"
#include "PooledDesign.h"
#include "RegionDesign.h"
#include "RiskDesign.h"
#include "RiskTypedLists.h"

namespace AbsentiaCli {

// As evaluate: the herd-level figures of one design.
int AnswerDesign(const Absentia::DesignRequest& request, OutputForm form, std::ostream& out, std::ostream& err);
// As confidence.
int AnswerConfidence(const Absentia::ConfidenceRequest& request, OutputForm form, std::ostream& out,
                     std::ostream& err);
// As region, for a design already made (or refused).
int PrintRegion(const Absentia::RegionRequest& request, const Absentia::RegionAnswer& answer, OutputForm form,
                std::ostream& out, std::ostream& err);
// As pooled.
int AnswerPooled(const Absentia::PooledRequest& request, OutputForm form, std::ostream& out, std::ostream& err);
// As risk: the groups' lists read into the request, then the design.
int AnswerRisk(const Absentia::RiskTypedLists& lists, Absentia::RiskRequest request, OutputForm form,
               std::ostream& out, std::ostream& err);

}  // namespace AbsentiaCli

#pragma once
// A design's figures as one JSON object, as evaluate and table print it.

#include <nlohmann/json.hpp>
#include <string>

#include "DesignEvaluation.h"

namespace AbsentiaCli {

nlohmann::ordered_json DesignJson(const Absentia::DesignFigures& design, const std::string& formula);

}  // namespace AbsentiaCli

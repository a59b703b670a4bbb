#pragma once
// The figures of survey designs as evaluate and table print them: text, CSV
// and JSON. A design is one row; evaluate prints a table of one row in CSV
// and its object alone in JSON.

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "DesignEvaluation.h"

namespace AbsentiaCli {

// The error levels as typed, for the wording of the targets.
struct TargetTexts {
    std::string Alpha;
    std::string Beta;
};

nlohmann::ordered_json DesignJson(const Absentia::DesignFigures& design, const std::string& formula);

void PrintDesignsCsv(const std::vector<Absentia::DesignFigures>& designs, const std::string& formula,
                     std::ostream& out);

// One labelled line per figure.
void PrintDesignText(const Absentia::DesignFigures& design, const TargetTexts& targets,
                     const std::string& formula, std::ostream& out);

// The headers of the table's figure columns, and one design's texts under
// them: probabilities to 6 decimals, "yes" or "no".
const std::vector<std::string>& DesignTableHeaders();
std::vector<std::string> DesignTableCells(const Absentia::DesignFigures& design);

// Aligned columns, one row per design; "*" marks a design that meets both.
void PrintDesignTable(const std::vector<Absentia::DesignFigures>& designs,
                      const TargetTexts& targets, const std::string& formula, std::ostream& out);

}  // namespace AbsentiaCli

#pragma once
// A calculation as it is printed: a title, then sections, each a heading over
// lines of plain text. The lines are those the windows copy and absentia-cli
// prints, so a fixed-pitch face keeps the iteration list's columns aligned.

#include <string>
#include <vector>

namespace Absentia {

struct ReportSection {
    std::string Heading;
    std::string Text;  // lines, each ended by a line break
};

struct CalculationReport {
    std::string Title;
    std::vector<ReportSection> Sections;
};

// The title, then each section's heading and text, a blank line before each heading.
std::string ReportText(const CalculationReport& report);

}  // namespace Absentia

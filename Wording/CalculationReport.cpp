/*
 * Flattens a report into one string: the title, then each section as a blank line, its heading and
 * its text.
 */
#include "CalculationReport.h"

namespace Absentia {

std::string ReportText(const CalculationReport& report) {
    std::string text = report.Title + '\n';
    for (const ReportSection& section : report.Sections) text += '\n' + section.Heading + '\n' + section.Text;
    return text;
}

}  // namespace Absentia

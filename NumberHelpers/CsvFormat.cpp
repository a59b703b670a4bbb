/*
 * Builds CSV text: fields joined by commas and ending in a newline, each quoted only when it must
 * be, plus the texts of real and boolean fields.
 */
#include "CsvFormat.h"

#include "NumberHelpers.h"

namespace NumberHelpers {

namespace {

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char ch : text) {
        // A quote inside is doubled: a"b becomes "a""b".
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

}  // namespace

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += CsvField(fields[i]);
    }
    return line + '\n';
}

std::string CsvReal(double value) { return FormatSignificant(value, 17); }

std::string CsvBool(bool value) { return value ? "true" : "false"; }

}  // namespace NumberHelpers

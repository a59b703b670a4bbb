/*
 * Serialises JSON by walking the value recursively and writing it compactly, with no spaces, so
 * that finite reals print with 17 significant digits through NumberHelpers rather than in the
 * library's own format. Object keys come out in the order ordered_json holds them.
 */
#include "JsonOutput.h"

#include <cmath>

#include "NumberHelpers.h"

namespace AbsentiaCli {

namespace {

void Write(const nlohmann::ordered_json& value, std::string& out) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            // The key goes through the library so that its quotes and escapes are written as JSON
            // requires.
            out += nlohmann::ordered_json(key).dump();
            out += ':';
            Write(member, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            Write(element, out);
        }
        out += ']';
    } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
        out += NumberHelpers::FormatSignificant(value.get<double>(), 17);
    } else {
        // Strings, integers, booleans and null as the library writes them;
        // a non-finite real becomes null, which JSON can carry.
        out += value.dump();
    }
}

}  // namespace

std::string DumpJson(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, out);
    return out;
}

}  // namespace AbsentiaCli

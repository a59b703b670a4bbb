/*
 * Reads a scenario's parsed JSON field by field and turns each problem into one sentence that
 * names the field by its dotted path. A ScenarioObject keeps a reference to one JSON object and
 * the path to it; Object hands back a child for a nested key with the path extended, so a refusal
 * deep inside reads like "main.options.alpha is missing.". Every accessor goes through Field and
 * throws ScenarioFieldError at the first problem, and the parsed JSON must outlive every
 * ScenarioObject made from it.
 */
#include "ScenarioFields.h"

#include <limits>

namespace Absentia {

namespace {

// For the path "main.options.alpha", wanted "a text in quotes" and the number 5, this gives
// "main.options.alpha must be a text in quotes, not a whole number."
std::string WrongType(const std::string& path, const char* wanted, const nlohmann::json& value) {
    return path + " must be " + wanted + ", not " + JsonKind(value) + ".";
}

}  // namespace

// Signed and unsigned integers are named alike, "a whole number", since Count accepts both kinds.
std::string JsonKind(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::string: return "a text";
    case nlohmann::json::value_t::boolean: return "true or false";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "a whole number";
    case nlohmann::json::value_t::number_float: return "a number with a fraction or exponent";
    default: return "no JSON value";
    }
}

ScenarioObject::ScenarioObject(const nlohmann::json& value, std::string path)
    : FValue(value), FPath(std::move(path)) {}

bool ScenarioObject::Has(std::string_view key) const { return FValue.contains(key); }

// The whole file's path is empty, so the key "main" gives "main" and its child's key "options"
// gives "main.options".
std::string ScenarioObject::Path(std::string_view key) const {
    return FPath.empty() ? std::string(key) : FPath + "." + std::string(key);
}

const nlohmann::json& ScenarioObject::Field(std::string_view key) const {
    const auto found = FValue.find(key);
    if (found == FValue.end()) throw ScenarioFieldError(Path(key) + " is missing.");
    return *found;
}

std::string ScenarioObject::Text(std::string_view key) const {
    const nlohmann::json& value = Field(key);
    if (!value.is_string()) throw ScenarioFieldError(WrongType(Path(key), "a text in quotes", value));
    return value.get<std::string>();
}

bool ScenarioObject::Flag(std::string_view key) const {
    const nlohmann::json& value = Field(key);
    if (!value.is_boolean()) throw ScenarioFieldError(WrongType(Path(key), "true or false", value));
    return value.get<bool>();
}

int32_t ScenarioObject::Count(std::string_view key) const {
    const nlohmann::json& value = Field(key);
    if (!value.is_number_integer())
        throw ScenarioFieldError(WrongType(Path(key), "a whole number", value));
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    // Unsigned only above the signed range: beyond any count either way.
    const bool within = value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t(most)
                                                   : value.get<int64_t>() >= 0 && value.get<int64_t>() <= most;
    // A negative such as -1, or anything above INT32_MAX such as 3000000000, is refused and quoted
    // as JSON spells it; a value that passes fits in int32_t, so the cast below cannot overflow.
    if (!within)
        throw ScenarioFieldError(Path(key) + " must be a whole number from 0 to 2147483647, not " + value.dump() +
                                 ".");
    return static_cast<int32_t>(value.get<int64_t>());
}

ScenarioObject ScenarioObject::Object(std::string_view key) const {
    const nlohmann::json& value = Field(key);
    if (!value.is_object()) throw ScenarioFieldError(WrongType(Path(key), "an object in braces", value));
    return ScenarioObject(value, Path(key));
}

const nlohmann::json& ScenarioObject::Array(std::string_view key) const {
    const nlohmann::json& value = Field(key);
    if (!value.is_array()) throw ScenarioFieldError(WrongType(Path(key), "a list in brackets", value));
    return value;
}

}  // namespace Absentia

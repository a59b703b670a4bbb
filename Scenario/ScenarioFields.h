#pragma once
// Reading the fields of a scenario's JSON one by one, each by its path
// ("main.options.alpha"), so that a refusal names the field: missing, of the
// wrong JSON type, or a value no field takes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Absentia {

// A field refused; its message is the whole sentence.
class ScenarioFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object of the file and where it stands in it. Keys not asked for are
// ignored, so that a later version may add fields an earlier reader skips.
class ScenarioObject {
public:
    // `value` must be a JSON object; `path` is "" for the whole file.
    ScenarioObject(const nlohmann::json& value, std::string path);

    bool Has(std::string_view key) const;
    std::string Path(std::string_view key) const;

    // A text kept as typed: a JSON string.
    std::string Text(std::string_view key) const;
    bool Flag(std::string_view key) const;
    // A count: a JSON whole number from 0 to INT32_MAX.
    int32_t Count(std::string_view key) const;
    ScenarioObject Object(std::string_view key) const;
    // A JSON array, for the caller to read element by element.
    const nlohmann::json& Array(std::string_view key) const;

private:
    const nlohmann::json& Field(std::string_view key) const;

    const nlohmann::json& FValue;
    std::string FPath;
};

// What kind of JSON value it is, as a refusal names it: "a number", "a text"...
std::string JsonKind(const nlohmann::json& value);

}  // namespace Absentia

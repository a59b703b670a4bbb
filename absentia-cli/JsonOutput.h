#pragma once
// JSON text with every real written with 17 significant digits, so a reader
// gets back exactly the double the calculation produced.

#include <string>

#include <nlohmann/json.hpp>

namespace AbsentiaCli {

std::string DumpJson(const nlohmann::ordered_json& value);

}  // namespace AbsentiaCli

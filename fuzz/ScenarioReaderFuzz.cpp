// Absentia::ReadScenario on any bytes:
//  - a scenario or a reason, never both, never neither;
//  - a scenario read writes back as text that reads as the same scenario,
//    and writing that gives the same bytes again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using AbsentiaFuzz::Check;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Absentia::ScenarioReading reading = Absentia::ReadScenario(text);
    Check(reading.Read.has_value() == reading.Refusal.empty(), "a scenario or a reason", text);
    if (!reading.Read) return 0;
    const std::string written = Absentia::WriteScenario(*reading.Read);
    const Absentia::ScenarioReading again = Absentia::ReadScenario(written);
    Check(again.Read.has_value(), "what was read is written readable", text);
    Check(*again.Read == *reading.Read, "read back as the same scenario", text);
    Check(Absentia::WriteScenario(*again.Read) == written, "written the same bytes again", text);
    return 0;
}

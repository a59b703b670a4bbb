#pragma once
// A property every fuzz target checks: a broken one prints what it found and
// aborts, so that libFuzzer saves the input as a crash.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace AbsentiaFuzz {

inline void Check(bool holds, const char* property, const std::string& input) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\ninput: \"%s\"\n", property, input.c_str());
    std::abort();
}

}  // namespace AbsentiaFuzz

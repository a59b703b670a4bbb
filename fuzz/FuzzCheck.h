#pragma once
// A property every fuzz target checks: a broken one prints what it found and
// aborts, so that libFuzzer saves the input as a crash. And how the targets
// cut a text into its parts.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace AbsentiaFuzz {

// The text cut at each separator, empty parts kept.
inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

inline void Check(bool holds, const char* property, const std::string& input) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\ninput: \"%s\"\n", property, input.c_str());
    std::abort();
}

}  // namespace AbsentiaFuzz

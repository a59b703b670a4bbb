#pragma once

#include <string>

namespace NumberHelpers::Detail {

// Left-pads with blanks up to `width`; a longer text is kept whole.
inline std::string PadLeft(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace NumberHelpers::Detail

#pragma once
// The bits of a value read as another type of the same size: std::bit_cast
// where the standard library has it, and otherwise the compiler builtin
// std::bit_cast is made of (emscripten 3.1.6's libc++ lacks std::bit_cast,
// its clang has the builtin).

#include <bit>
#include <type_traits>

namespace SurveyStats {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace SurveyStats

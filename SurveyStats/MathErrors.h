#pragma once
// The floating-point error family the engine raises at the point of failure.
// The engine never carries an infinity or a NaN forward: it checks before a
// logarithm, a division or an exponential and throws one of these instead.

#include <stdexcept>
#include <string>

namespace SurveyStats {

class EMathError : public std::runtime_error {
public:
    explicit EMathError(const std::string& message) : std::runtime_error(message) {}
};

// An exponential whose result is exactly zero in extended precision.
class EUnderflow : public EMathError {
public:
    explicit EUnderflow(const std::string& message) : EMathError(message) {}
};

// A logarithm of zero, or a division of a non-zero value by zero.
class EZeroDivide : public EMathError {
public:
    explicit EZeroDivide(const std::string& message = "Floating point division by zero")
        : EMathError(message) {}
};

// A logarithm of a negative number, or 0/0.
class EInvalidOp : public EMathError {
public:
    explicit EInvalidOp(const std::string& message = "Invalid floating point operation")
        : EMathError(message) {}
};

// An exponential above the extended range, or a number too large to store.
class EOverflow : public EMathError {
public:
    explicit EOverflow(const std::string& message = "Floating point overflow")
        : EMathError(message) {}
};

// Integer division by zero; not a floating-point error, so not an EMathError.
class EDivByZero : public std::runtime_error {
public:
    explicit EDivByZero(const std::string& message = "Division by zero")
        : std::runtime_error(message) {}
};

}  // namespace SurveyStats

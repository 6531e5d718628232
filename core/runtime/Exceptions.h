#pragma once
// The failure kinds the shared helpers throw, named as their callers know
// them. Each derives from the standard exception that fits it best, so code
// that only cares about the broad kind can catch that.

#include <stdexcept>
#include <string>

namespace core {

// An operation that has no answer for the value given (a conversion table row
// marked as unsupported, a level group without a successor).
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The object is in a state in which the call is not allowed.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An argument that the operation refuses.
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A required argument was missing; the message names it.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& argumentName)
        : ArgumentException("Value cannot be null. (Parameter '" + argumentName + "')"), _paramName(argumentName) {}
    const std::string& ParamName() const noexcept { return _paramName; }

private:
    std::string _paramName;
};

// A lookup by a key that the collection does not hold.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A text that is not in the expected format (Base64, a number, a date).
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Arithmetic left the range of its type.
class OverflowException : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

}  // namespace core

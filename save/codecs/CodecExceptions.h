#pragma once
// Failures of the value codecs. A type mismatch is not one of them: a read
// then gives the caller's default. Everything else (a number that does not
// parse, an enumeration text that names no member, malformed JSON, a type
// name outside the closed registry) reaches the caller of the read.

#include "core/runtime/Exceptions.h"

#include <stdexcept>
#include <string>

namespace save {

class DecodeException : public core::FormatException {
public:
    explicit DecodeException(const std::string& message) : core::FormatException(message) {}
};

class EncodeException : public std::runtime_error {
public:
    explicit EncodeException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace save

#pragma once
// A container of an earlier release that cannot be read: bad Base64, a damaged
// binary stream, or a class the system does not know. The whole migration of
// that container fails; the caller keeps the text.

#include <stdexcept>
#include <string>

namespace save {

class LegacySaveException : public std::runtime_error {
public:
    explicit LegacySaveException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace save

#pragma once
// A backend result that arrived in a game state its check does not allow
// (the backend did the work all the same).

#include <stdexcept>
#include <string>

namespace online {

class ServerApiContextException : public std::runtime_error {
public:
    ServerApiContextException() : std::runtime_error("ServerApi context exception") {}
    explicit ServerApiContextException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace online

#pragma once
// The pipeline's own exceptions. It never throws them: each is made and
// handed to the settings' exception log.

#include <stdexcept>

namespace Orvex::Analytics::Custom::Exceptions {

class QueueOverflowException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EventValidationFailedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class ConnectionErrorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class ServerErrorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Orvex::Analytics::Custom::Exceptions

#pragma once
// Why the cached download could not give a file: the HTTP status of the
// server's answer, 0 when no answer came (no connection, a time-out, a body
// that could not be read). Only a "not found" says the file is gone; every
// other failure says nothing about it.

#include <stdexcept>
#include <string>

namespace online {

class DownloadFailedException : public std::runtime_error {
public:
    DownloadFailedException(long statusCode, const std::string& message)
        : std::runtime_error(message), _statusCode(statusCode) {}

    long StatusCode() const { return _statusCode; }
    bool IsNotFound() const { return _statusCode == 404 || _statusCode == 410; }

private:
    long _statusCode;
};

}  // namespace online

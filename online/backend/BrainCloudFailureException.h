#pragma once
// A failure reported by the backend (or by its client, for a request that
// got no answer): the reason code, the status and the error text. what() is
// "Code: {Code}\nStatus: {Status}\nError: {Error}", the form log lines show.

#include <cstdint>
#include <exception>
#include <string>

namespace online {

class BrainCloudFailureException : public std::exception {
public:
    BrainCloudFailureException(std::int32_t code, std::int32_t status, std::string error);

    std::int32_t Code;
    std::string Error;
    std::int32_t Status;

    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
};

}  // namespace online

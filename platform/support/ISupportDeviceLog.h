#pragma once
// The device log of the customer-support service: entries at four severities,
// each a tag and a text. The support service attaches what it holds to a
// ticket the player opens. Callers never put secrets into it.

#include <string_view>

namespace platform::support {

class ISupportDeviceLog {
public:
    virtual ~ISupportDeviceLog() = default;
    virtual void Debug(std::string_view tag, std::string_view message) = 0;
    virtual void Info(std::string_view tag, std::string_view message) = 0;
    virtual void Warning(std::string_view tag, std::string_view message) = 0;
    virtual void Error(std::string_view tag, std::string_view message) = 0;
};

}  // namespace platform::support

#pragma once
// What every remote settings file shares: the bounds of the values it may
// carry, the failure of a file that cannot be read, and the ways of reading
// one value. "Lenient" reads as the JSON reader's own conversions do (a value
// that is not a number is 0, nothing logged); "tolerant" goes through the
// tolerant readers (core/json), which log an error line and give the default.

#include "platform/json/JsonFwd.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace online {

struct RemoteFileLimits {
    // Counts, coins, minutes, hours and prices from a remote file are held to
    // 0 to this value (saturated, with a warning).
    static constexpr int kMaxCount = 1'000'000;
    // A remote file, downloaded or copied on the device, larger than this is
    // refused whole.
    static constexpr std::size_t kMaxFileBytes = 2 * 1024 * 1024;
};

// A remote file that cannot be read; its record is not made.
class RemoteFileException : public std::runtime_error {
public:
    explicit RemoteFileException(const std::string& message) : std::runtime_error(message) {}
};

namespace remote_file {

using Json = platform::json::Json;

// The parsed document; RemoteFileException for text past the size limit or
// no JSON.
Json ParseDocument(std::string_view text, std::string_view fileName);

// The member, or nullptr when the node is no object or lacks it.
const Json* Member(const Json& node, std::string_view key);

// A value's text: a string as it is, a number or boolean as its JSON text,
// anything else (a missing member, null) the empty text.
std::string Text(const Json& node);
std::string Text(const Json& node, std::string_view key);
// The text of "_v", or `missing` when absent.
std::string VersionText(const Json& node, std::string_view missing);

int LenientInt(const Json& node);
int LenientInt(const Json& node, std::string_view key);
float LenientFloat(const Json& node, std::string_view key);
bool LenientBool(const Json& node, std::string_view key);

// The tolerant integer reader with a default of 0, whole numbers read
// directly.
int TolerantInt(const Json& node);
int TolerantInt(const Json& node, std::string_view key);

// The record `read` makes of the parsed text, or nullptr when that fails
// (the failure traced through the static log).
template <class T, class Read>
std::shared_ptr<T> ParseTraced(std::string_view text, std::string_view fileName, Read read);

// `value` held to 0..RemoteFileLimits::kMaxCount; a value outside is logged
// as a warning naming `what`.
int Bounded(long long value, std::string_view what);

void TraceFailure(const std::exception& error);

template <class T, class Read>
std::shared_ptr<T> ParseTraced(std::string_view text, std::string_view fileName, Read read) {
    try {
        return std::make_shared<T>(read(ParseDocument(text, fileName)));
    } catch (const std::exception& error) {
        TraceFailure(error);
        return nullptr;
    }
}

}  // namespace remote_file
}  // namespace online

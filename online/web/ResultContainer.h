#pragma once
// The envelope of every typed reply of the web service, read by field name:
// a missing key leaves its field at the default (no data, false, no text),
// unknown keys are ignored.

#include <optional>
#include <string>

namespace online {

template <class T>
struct ResultContainer {
    std::optional<T> data;
    bool error = false;
    std::string error_message;
};

}  // namespace online

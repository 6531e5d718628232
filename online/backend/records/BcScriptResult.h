#pragma once
// A cloud-script reply kept raw: the script's own answer (an object, or
// nullptr when the reply held null), its success flag and the whole text.

#include "platform/json/JsonFwd.h"

#include <memory>
#include <string>

namespace online {

struct BcScriptResult {
    std::shared_ptr<const platform::json::Json> response;
    bool success = false;
    std::string raw;
};

}  // namespace online

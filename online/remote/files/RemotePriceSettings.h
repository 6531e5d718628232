#pragma once
// The price patch ("patch_price.json", the level group's letter before
// ".json" on the server): coin prices by product id. Not part of the loading
// pass; loaded on request.
//
//   {"_v": "1", "booster_pack": 150}
//
// Every member but "_v" is a price (read leniently: a value that is no
// number is 0), held to 0..RemoteFileLimits::kMaxCount. "_v" is the version
// only, also in the device copy, which keeps it as text.

#include "platform/json/JsonFwd.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace online {

struct RemotePriceSettings {
    std::map<std::string, int> Prices;
    std::string Version;

    static RemotePriceSettings FromJSON(const platform::json::Json& node);
    // The record, or nullptr when the text cannot be read (traced).
    static std::shared_ptr<RemotePriceSettings> ParseRemotePriceSettings(std::string_view text);
    std::string ToJson() const;

    bool operator==(const RemotePriceSettings&) const = default;
};

}  // namespace online

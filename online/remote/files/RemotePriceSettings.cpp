/*
 * Converts the price patch between JSON and a map of prices by product id;
 * ParseRemotePriceSettings wraps FromJSON in ParseTraced, so what FromJSON throws becomes a logged
 * nullptr.
 */
#include "online/remote/files/RemotePriceSettings.h"

#include "core/logging/LogSystem.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"

namespace online {

RemotePriceSettings RemotePriceSettings::FromJSON(const platform::json::Json& node) {
    if (!node.is_object()) throw RemoteFileException("the price patch is no object");
    RemotePriceSettings settings;
    for (const auto& [id, price] : node.items()) {
        // The version is no product: "_v" priced 0 would be one on sale.
        if (id == "_v") continue;
        // LenientInt makes an int first and Bounded then limits it: "150" gives 150, -5 gives 0
        // and 5000000 gives 1000000, the last two with a warning.
        settings.Prices[id] = remote_file::Bounded(remote_file::LenientInt(price), "price of " + id);
    }
    settings.Version = remote_file::VersionText(node, "unknown");
    return settings;
}

std::shared_ptr<RemotePriceSettings> RemotePriceSettings::ParseRemotePriceSettings(std::string_view text) {
    return remote_file::ParseTraced<RemotePriceSettings>(text, "patch_price.json", &FromJSON);
}

std::string RemotePriceSettings::ToJson() const {
    platform::json::OrderedJson node = platform::json::OrderedJson::object();
    // Prices must hold no "_v" entry, since the loop below would overwrite the version with it;
    // FromJSON skips that member.
    node["_v"] = Version;
    for (const auto& [id, price] : Prices) node[id] = price;
    return node.dump();
}

}  // namespace online

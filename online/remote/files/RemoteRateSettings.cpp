/*
 * Reads the rate prompt patch from JSON into a record and writes the record back as JSON.
 * ParseRemoteRateSettings wraps FromJSON and turns its exceptions into a null pointer, while
 * ToJson uses the same keys so its text can be read again.
 */
#include "online/remote/files/RemoteRateSettings.h"

#include "core/json/JSONNodeTryParseExtensions.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"

namespace online {

RemoteRateSettings RemoteRateSettings::FromJSON(const platform::json::Json& node) {
    using RateTrigger = meta::RateManager::RateSettings::Trigger;
    RemoteRateSettings settings;
    settings.Level = core::JSONNodeTryParseExtensions::TryParseInt(node, _levelKey, 0);
    const std::string trigger = remote_file::Text(node, _triggerKey);
    // The exact member name is tried first. Only if that fails is the text read as a number, and
    // IsDefined drops a number that no member has, so a stray value never reaches ChestTrigger.
    std::optional<RateTrigger> parsed = core::EnumFromName<RateTrigger>(trigger, false);
    if (!parsed) {
        std::string error;
        if (auto number = core::JSONNodeTryParseExtensions::ParseInt(trigger, error);
            number && core::IsDefined(static_cast<RateTrigger>(*number))) {
            parsed = static_cast<RateTrigger>(*number);
        }
    }
    if (!parsed) throw RemoteFileException("Requested value '" + trigger + "' was not found.");
    settings.ChestTrigger = *parsed;
    settings.Version = remote_file::VersionText(node, "Unknown");
    return settings;
}

std::shared_ptr<RemoteRateSettings> RemoteRateSettings::ParseRemoteRateSettings(std::string_view text) {
    try {
        return std::make_shared<RemoteRateSettings>(FromJSON(remote_file::ParseDocument(text, "patch_rate_v2.json")));
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string RemoteRateSettings::ToJson() const {
    platform::json::OrderedJson node = platform::json::OrderedJson::object();
    node[std::string(_levelKey)] = Level;
    // The trigger goes out as its name even when it came in as a number; FromJSON accepts both.
    node[std::string(_triggerKey)] = std::string(core::EnumName(ChestTrigger));
    node["_v"] = Version;
    return node.dump();
}

}  // namespace online

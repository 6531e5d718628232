/*
 * Turns the one analytics flag into JSON text and back; reading reports failure by an empty
 * optional instead of an exception, and Save writes what ToJSON produces.
 */
#include "online/remote/files/RemoteCommonSettings.h"

#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"

namespace online {

std::optional<RemoteCommonSettings> RemoteCommonSettings::FromJSON(std::string_view text) {
    try {
        const auto node = remote_file::ParseDocument(text, "common_settings.json");
        if (!node.is_object()) return std::nullopt;
        const auto* flag = remote_file::Member(node, KeyAnaliticsForTiers);
        // The type is checked before get<bool>, which throws on any other type, so a flag given as
        // 1 or as quoted text reads as false and the record is still made.
        return RemoteCommonSettings{flag != nullptr && flag->is_boolean() && flag->get<bool>()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string RemoteCommonSettings::ToJSON() const {
    platform::json::OrderedJson node = platform::json::OrderedJson::object();
    node[std::string(KeyAnaliticsForTiers)] = AnaliticsForTiers;
    return node.dump();
}

void RemoteCommonSettings::Save(const std::filesystem::path& path) const {
    platform::storage::AtomicFile::Write(path, ToJSON());
}

}  // namespace online

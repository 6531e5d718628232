/*
 * Builds the rate map entry by entry and throws RemoteFileException on the first entry it cannot
 * place, so a caller gets a finished map or none. Only an unusable rate is forgiven: its entry is
 * skipped with a warning and the loop goes on.
 */
#include "online/remote/files/RemoteCurrencySettings.h"

#include "core/logging/LogSystem.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"

#include <cmath>
#include <set>

namespace online {

RemoteCurrencySettings RemoteCurrencySettings::FromJSON(std::string_view text) {
    using Currency = meta::CurrencyManager::CurrencyType;
    const auto node = remote_file::ParseDocument(text, "floatrates_usd.json");
    if (!node.is_object()) throw RemoteFileException("floatrates_usd.json: the rates are no object");
    RemoteCurrencySettings settings;
    std::set<Currency> seen;
    for (const auto& [name, entry] : node.items()) {
        if (!entry.is_object()) throw RemoteFileException("floatrates_usd.json: " + name + " is no object");
        const std::string code = remote_file::Text(entry, "code");
        const auto currency = core::EnumFromName<Currency>(code, true);
        if (!currency) throw RemoteFileException("floatrates_usd.json: no currency " + code);
        const float rate = remote_file::LenientFloat(entry, "rate");
        // The duplicate test comes before the rate test, so a code with rate 0 already counts as
        // seen and a second entry for it fails the file.
        if (!seen.insert(*currency).second) {
            throw RemoteFileException("floatrates_usd.json: " + code + " is given twice");
        }
        // LenientFloat gives 0 for a missing or unreadable rate and infinity for one past the
        // float range, so this one test catches both.
        if (!std::isfinite(rate) || rate <= 0.0f) {
            core::LogSystem::Warning("[RemoteSettingsManager] floatrates_usd.json: the rate of " + code +
                                     " is no positive number; the currency is left out");
            continue;
        }
        settings.Currencies.emplace(*currency, rate);
    }
    return settings;
}

}  // namespace online

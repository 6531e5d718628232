/*
 * Merges the properties of each conversion signal into one key/value record kept in the active
 * storage. The stored record is first filtered through Accepted, then accepted properties are
 * added or updated under their prefixed keys, and the result is written back if at least one was
 * taken. Keys and Values are parallel lists, so every step has to keep them the same length.
 */
#include "analytics/reports/AppsFlyerAnalyticsDataHandler.h"

#include "analytics/reports/AppsFlyerData.h"
#include "analytics/reports/AppsFlyerDataJson.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <cstddef>

namespace analytics {

AppsFlyerAnalyticsDataHandler::AppsFlyerAnalyticsDataHandler(platform::signals::SignalBus& signalBus,
                                                             save::ISaveManager& saveManager)
    : _signalBus(signalBus), _saveManager(saveManager) {
    _signalBus.Subscribe<AppsFlyerConversionDataReceived>(this,
                                                          &AppsFlyerAnalyticsDataHandler::OnConversionDataReceived);
}

AppsFlyerAnalyticsDataHandler::~AppsFlyerAnalyticsDataHandler() { Dispose(); }

void AppsFlyerAnalyticsDataHandler::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _signalBus.TryUnsubscribe<AppsFlyerConversionDataReceived>(
        this, &AppsFlyerAnalyticsDataHandler::OnConversionDataReceived);
}

// Builds a filtered copy and leaves the input untouched. For a repeated key the first accepted
// pair wins.
AppsFlyerData AppsFlyerAnalyticsDataHandler::Accepted(const AppsFlyerData& record) {
    AppsFlyerData accepted;
    // Entries without a partner are dropped: 3 keys and 2 values leave 2 pairs.
    const std::size_t count = std::min(record.Keys.size(), record.Values.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& key = record.Keys[i];
        if (!AppsFlyerData::IsAccepted(key) || !AppsFlyerData::IsAcceptedValue(record.Values[i])) continue;
        if (std::ranges::find(accepted.Keys, key) != accepted.Keys.end()) continue;
        accepted.Keys.push_back(key);
        accepted.Values.push_back(record.Values[i]);
    }
    return accepted;
}

void AppsFlyerAnalyticsDataHandler::OnConversionDataReceived(const AppsFlyerConversionDataReceived& signal) {
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage == nullptr) return;
    AppsFlyerData record = Accepted(storage->GetAppsFlyerData<AppsFlyerData>());
    bool changed = false;
    for (const auto& [key, value] : signal.Properties) {
        const std::string prefixed = AppsFlyerData::Prefixed(key);
        // The test is made on the prefixed key, the form in which it is stored.
        if (!AppsFlyerData::IsAccepted(prefixed) || !AppsFlyerData::IsAcceptedValue(value)) continue;
        if (std::ranges::find(record.Keys, prefixed) == record.Keys.end()) {
            // A new key gets an empty value alongside it, so the lists stay paired before SetValue
            // fills the slot.
            record.Keys.push_back(prefixed);
            record.Values.emplace_back();
        }
        record.SetValue(prefixed, value);
        // Set for each accepted property, even if its value equals the stored one.
        changed = true;
    }
    // With no accepted property nothing is written, so the filtering above does not reach the
    // storage either.
    if (changed) storage->Set<AppsFlyerData>(storage->GetAppsFlyerDataKey(), record);
}

}  // namespace analytics

/*
 * Decides which events leave for the sink and merges granted items into parameter maps. WillSend
 * lets an event through when the remote switch, the country tier or the paying flag lifts the
 * restriction, and otherwise asks AnalyticsHelper about the event's name; what passes goes on to
 * the sink's LogEventInternal. LogBuilt asks the gate before it builds a map and the base's
 * LogEvent asks again, so the gate runs twice for a built event and must give the same answer both
 * times. The paying flag is cached in mutable fields that a const method updates.
 */
#include "analytics/core/GenericAnalyticsSystem.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsHelper.h"
#include "analytics/core/AnalyticsText.h"
#include "core/runtime/Exceptions.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/files/RemoteCommonSettings.h"
#include "save/ISaveManager.h"

namespace analytics {

GenericAnalyticsSystem::GenericAnalyticsSystem(AnalyticsGlobalContext& analyticsGlobalContext,
                                               save::ISaveManager& saveManager,
                                               online::IRemoteSettingsManager& remoteSettingsManager)
    : _analyticsGlobalContext(analyticsGlobalContext),
      _saveManager(saveManager),
      _remoteSettingsManager(remoteSettingsManager) {}

// ---- the send gate ----

bool GenericAnalyticsSystem::IsPayUser() const {
    const save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    // Leaves the cached flag as it is, so the same profile coming back at the same revision needs
    // no new read.
    if (storage == nullptr) return false;
    const std::uint64_t revision = storage->Data.Revision();
    // The flag is good for one storage object at one revision. Both are compared because two
    // profiles can stand at the same revision number. _payStorage starts as null, so the first
    // call that finds a storage reads the flag.
    if (storage != _payStorage || revision != _payRevision) {
        _isPayUser = storage->GetIsPayUser();
        _payStorage = storage;
        _payRevision = revision;
    }
    return _isPayUser;
}

bool GenericAnalyticsSystem::IsCutoffAnalyticDisable() const {
    // The checks stop at the first that holds: the save is asked only when the switch is off and
    // the tier is not Tier1.
    if (_remoteSettingsManager.GetCommonSettings()->AnaliticsForTiers) return true;
    if (_analyticsGlobalContext.GetAnalyticsCountryTier() == ECountryTier::Tier1) return true;
    return IsPayUser();
}

bool GenericAnalyticsSystem::WillSend(std::string_view eventName) const {
    if (IsCutoffAnalyticDisable()) return true;
    // Reached only by a non-paying player outside Tier1 with the switch off, so here the name
    // decides.
    return AnalyticsHelper::IsEventForTier23(eventName) &&
           _analyticsGlobalContext.GetAnalyticsCountryTier() != ECountryTier::Tier1;
}

void GenericAnalyticsSystem::LogEvent(std::string_view eventName, const ParameterMap* parameters) {
    if (WillSend(eventName)) LogEventInternal(eventName, parameters);
}

ParameterMap& GenericAnalyticsSystem::MergeItemsAddedDictionary(ParameterMap& dict1, const AnalyticsItemMap& dict2) {
    for (const auto& [type, count] : dict2) {
        if (count < 1) continue;
        switch (type) {
            case EAnalyticsItemType::Coin: {
                AnalyticsValue* coins = dict1.Find("currency_added");
                // A value that is not a 32-bit int counts as absent and is replaced by count. With
                // 50 held, a count of 30 gives 80.
                const auto* held = coins != nullptr ? std::get_if<std::int32_t>(coins) : nullptr;
                dict1.Set("currency_added", held != nullptr ? text::SaturatedSum(*held, count) : count);
                break;
            }
            // Unlike coins, the infinite items replace what their key held: 600 already there and
            // a count of 300 leave 300.
            case EAnalyticsItemType::AcceleratorInfinity:
                dict1.Set("Accelerator_time_added", count);
                break;
            case EAnalyticsItemType::SuperVanInfinity:
                dict1.Set("SuperVan_time_added", count);
                break;
            case EAnalyticsItemType::SuperWorkerInfinity:
                dict1.Set("SuperWorker_time_added", count);
                break;
            case EAnalyticsItemType::ResourcesDeliveryInfinity:
                dict1.Set("ResourcesDelivery_time_added", count);
                break;
            case EAnalyticsItemType::FireworksInfinity:
                dict1.Set("Fireworks_time_added", count);
                break;
            default:
                dict1.Set(text::Name(type) + "_added", count);
                break;
        }
    }
    return dict1;
}

// ---- sessions, users, flush and screens ----

void GenericAnalyticsSystem::StartSession(core::DateTime dateTime, int session_id) {
    // LogBuilt runs the lambda before it returns or not at all, so capturing the arguments by
    // reference is sound.
    LogBuilt("start_session", [&] { return ParameterMap{{"time", dateTime}, {"session_id", session_id}}; });
}

void GenericAnalyticsSystem::EndSession(core::DateTime dateTime, int session_id) {
    LogBuilt("end_session", [&] { return ParameterMap{{"time", dateTime}, {"session_id", session_id}}; });
}

void GenericAnalyticsSystem::SetUserBirthYear(int) {
    throw core::NotImplementedException("GenericAnalyticsSystem.SetUserBirthYear is not implemented");
}
void GenericAnalyticsSystem::SetUserId(const std::string&) {
    throw core::NotImplementedException("GenericAnalyticsSystem.SetUserId is not implemented");
}
void GenericAnalyticsSystem::SetUserGender(EUserGender) {
    throw core::NotImplementedException("GenericAnalyticsSystem.SetUserGender is not implemented");
}

// The operations the base sends nothing for: the sinks that act on them
// replace them. The level reports are in GenericAnalyticsLevelEvents.cpp.
void GenericAnalyticsSystem::UpdateUserProperties(const ParameterMap&) {}
void GenericAnalyticsSystem::Flush() {}
void GenericAnalyticsSystem::ScreenVisit(EScreenType) {}
void GenericAnalyticsSystem::ScreenSpentTime(EScreenType, int) {}

}  // namespace analytics

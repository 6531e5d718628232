/*
 * Keeps a list of booster and level pairs in memory and copies it from and to the active save
 * storage. Initialize loads the list, then loads it again on each save reload the bus announces.
 * Adding and removing pairs touch only the memory copy, so a change has to go through SaveSettings
 * before a reload replaces the list.
 */
#include "meta/economy/boosters/BoosterPromoHandler.h"

#include "meta/economy/boosters/BoosterPromoHandlerJson.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/SaveSignals.h"

#include <algorithm>

namespace meta {

BoosterPromoHandler::BoosterPromoHandler(platform::signals::SignalBus& bus, save::ISaveManager* saveManager)
    : _bus(bus), _saveManager(saveManager) {}

void BoosterPromoHandler::Initialize() {
    Load();
    // A bus that has not declared the reload signal still gets the first load, just no later ones.
    if (_bus.IsDeclared<save::SaveReloadSignal>()) {
        _reload = _bus.Subscribe<save::SaveReloadSignal>([this](const save::SaveReloadSignal&) { Load(); });
    }
}

void BoosterPromoHandler::Load() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr) return;
    SetSettings(profile->GetBoosterPromoHandlerSettings<Settings>());
}

void BoosterPromoHandler::SaveSettings() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile != nullptr) profile->SetBoosterPromoHandlerSettings<Settings>(_settings);
}

void BoosterPromoHandler::SetPromoBooster(core::BoosterType type, int level) {
    _settings.promoBoosters.push_back({type, level});
    _bus.TryFire(PromoBoosterUpdatedSignal{});
}

void BoosterPromoHandler::RemovePromoBooster(core::BoosterType type, int level) {
    auto& list = _settings.promoBoosters;
    // Equality compares both type and level, and only the first match is erased: with (type, 3)
    // stored twice, one call leaves one pair and CheckPromoBooster(type, 3) stays true.
    const auto found = std::find(list.begin(), list.end(), PromoBooster{type, level});
    if (found == list.end()) return;
    list.erase(found);
    _bus.TryFire(PromoBoosterUpdatedSignal{});
}

std::vector<core::BoosterType> BoosterPromoHandler::GetPromoBoosters(int level) const {
    std::vector<core::BoosterType> types;
    for (const PromoBooster& pair : _settings.promoBoosters) {
        // Repeated grants are kept, so a type granted twice for this level is returned twice.
        if (pair.Level == level) types.push_back(pair.Type);
    }
    return types;
}

bool BoosterPromoHandler::CheckPromoBooster(core::BoosterType type, int level) const {
    const auto& list = _settings.promoBoosters;
    return std::find(list.begin(), list.end(), PromoBooster{type, level}) != list.end();
}

bool BoosterPromoHandler::CheckPromoBooster(int level) const {
    return std::any_of(_settings.promoBoosters.begin(), _settings.promoBoosters.end(),
                       [level](const PromoBooster& pair) { return pair.Level == level; });
}

void BoosterPromoHandler::SetSettings(const std::optional<Settings>& settings) {
    // With no record the current list stays as it is and no signal fires.
    if (!settings.has_value()) return;
    _settings = *settings;
    _bus.TryFire(PromoBoosterUpdatedSignal{});
}

}  // namespace meta

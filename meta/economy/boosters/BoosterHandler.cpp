/*
 * Collects the boosters that take effect for a level and drives the step between the level start
 * and the caller's continuation. Types arrive through BoosterAppliedSignal or from the promo list,
 * and each is kept once. Start announces the shared list and waits for the stop signal, which runs
 * the callback and then uses up the promo boosters and saves.
 */
#include "meta/economy/boosters/BoosterHandler.h"

#include "meta/economy/boosters/BoosterPromoHandler.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

#include <algorithm>
#include <utility>

namespace meta {

BoosterHandler::BoosterHandler(platform::signals::SignalBus& bus, BoosterPromoHandler& promo,
                               save::ISaveManager* saveManager)
    : _bus(bus), _promo(promo), _saveManager(saveManager) {
    // Subscribed at construction, so boosters applied before Start are already in the list when it
    // is announced.
    _appliedToken = _bus.Subscribe<BoosterAppliedSignal>([this](const BoosterAppliedSignal& s) { Add(s.BoosterType); });
}

void BoosterHandler::Start(int level, std::function<void()> onComplete) {
    // The promo calls use the level plus one: a level of 4 passed in is looked up, and later
    // removed, as 5.
    _level = level + 1;
    _onComplete = std::move(onComplete);
    _promoTypes = _promo.GetPromoBoosters(_level);
    for (const core::BoosterType type : _promoTypes) {
        // Promo types skip Add, so they fire no achievement here, yet they count toward the size
        // that Add checks.
        if (std::find(_applied->begin(), _applied->end(), type) == _applied->end()) _applied->push_back(type);
    }
    // Subscribed before the start signal goes out, so a stop raised while that signal is handled
    // is not missed.
    _stopToken = _bus.Subscribe<BoostersStopAppliedSignal>([this](const BoostersStopAppliedSignal&) { OnStop(); });
    _bus.Fire(BoostersStartAppliedSignal{_applied});
}

void BoosterHandler::Add(core::BoosterType type) {
    if (std::find(_applied->begin(), _applied->end(), type) != _applied->end()) return;
    _applied->push_back(type);
    // The exact comparison, after duplicates have returned above, fires the achievement only on
    // the addition that makes the list three long.
    if (_applied->size() == 3) {
        AchievementEventSignal achievement;
        achievement.EventType = EAchievementEventType::AllBoostersUsedSimultaneously;
        achievement.Count = 1;
        _bus.TryFire(achievement);
    }
}

void BoosterHandler::OnStop() {
    _stopToken.Reset();
    // The callback changes the state, whose end calls Clear: take it first.
    std::function<void()> done = std::move(_onComplete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _onComplete = nullptr;
    if (done) done();
    // Clear leaves _promoTypes and _level alone, so they still name what to remove after the
    // callback has run it.
    for (const core::BoosterType type : _promoTypes) _promo.RemovePromoBooster(type, _level);
    _promoTypes.clear();
    _promo.SaveSettings();
    if (_saveManager != nullptr) _saveManager->Save(false);
}

void BoosterHandler::Clear() {
    // A new list: a show still holding the old one keeps what it read.
    _applied = std::make_shared<std::vector<core::BoosterType>>();
    _onComplete = nullptr;
    _stopToken.Reset();
}

void BoosterHandler::Dispose() {
    _appliedToken.Reset();
    _stopToken.Reset();
}

}  // namespace meta

/*
 * Links four stock-change signals to one deferred save request, with Initialize and Dispose
 * covering the same four signal types.
 */
#include "save/SaveChangeHandler.h"

#include "platform/signals/SignalBus.h"
#include "save/NeighbourSignals.h"

namespace save {

namespace {

template <class T>
void SubscribeIfDeclared(platform::signals::SignalBus& bus, SaveChangeHandler* handler) {
    // Checked once, during Initialize: a signal declared later stays unsubscribed.
    if (bus.IsDeclared<T>()) bus.Subscribe<T>(handler, &SaveChangeHandler::SaveChange);
}

}  // namespace

void SaveChangeHandler::Initialize() {
    SubscribeIfDeclared<BoosterCountChangedSignal>(_signalBus, this);
    SubscribeIfDeclared<BonusCountChangedSignal>(_signalBus, this);
    SubscribeIfDeclared<StarsUpdatedSignal>(_signalBus, this);
    SubscribeIfDeclared<EnergyCountChangedSignal>(_signalBus, this);
}

void SaveChangeHandler::Dispose() {
    // All four are tried because no record is kept of which ones were subscribed.
    _signalBus.TryUnsubscribe<BoosterCountChangedSignal>(this, &SaveChangeHandler::SaveChange);
    _signalBus.TryUnsubscribe<BonusCountChangedSignal>(this, &SaveChangeHandler::SaveChange);
    _signalBus.TryUnsubscribe<StarsUpdatedSignal>(this, &SaveChangeHandler::SaveChange);
    _signalBus.TryUnsubscribe<EnergyCountChangedSignal>(this, &SaveChangeHandler::SaveChange);
}

// Passing false leaves the write to the manager's LateTick, so several signals in one frame share
// a save.
void SaveChangeHandler::SaveChange() { _saveManager.Save(false); }

}  // namespace save

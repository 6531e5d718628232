#pragma once
// Asks for a save at the end of the frame whenever a meta-game stock that the
// profile holds changes (boosters, bonuses, stars, lives); the signals'
// contents are not read.
//
// Protocol: Initialize subscribes to those of BoosterCountChangedSignal,
// BonusCountChangedSignal, StarsUpdatedSignal and EnergyCountChangedSignal
// that are declared by then (their owners' installers declare them; an
// undeclared one can never fire); Dispose ends the subscriptions.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

namespace platform::signals {
class SignalBus;
}

namespace save {

class SaveChangeHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<ISaveManager&, platform::signals::SignalBus&>;

    SaveChangeHandler(ISaveManager& saveManager, platform::signals::SignalBus& signalBus)
        : _saveManager(saveManager), _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override;
    void SaveChange();

private:
    ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
};

}  // namespace save

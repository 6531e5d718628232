#pragma once
// Which resource gates the playing of levels. The type is Energy from
// construction; on ABTestSettingsChangedSignal the profile's type is read
// and, when it differs, ChangeGameAccess switches to the other type, stores
// it in the profile and fires GameAccessTypeChangedSignal. The constructor
// subscribes, Dispose unsubscribes.

#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"
#include "platform/signals/SignalBus.h"
#include "save/enums/EGameAccessType.h"


namespace app {

using save::EGameAccessType;

struct GameAccessTypeChangedSignal {
    EGameAccessType NewType = EGameAccessType::Energy;
};

class GameAccessManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<save::ISaveManager&, platform::signals::SignalBus&>;
    GameAccessManager(save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus);

    EGameAccessType GetCurrentGameAccess() const { return _currentGameAccessType; }
    void ChangeGameAccess();

    void Dispose() override;

private:
    void OnABTestSettingsChanged();

    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    EGameAccessType _currentGameAccessType = EGameAccessType::Energy;
    bool _subscribed = false;
};

}  // namespace app

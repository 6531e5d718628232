#pragma once
// Checks an older pack's version and checksums against the verification
// table. The table is never filled (its routine ends at once), so only pack
// 1 passes the checksum check; the version check passes pack 1 and packs
// made for the game's version. Initialize starts the routine and follows
// level-group changes (each replaces the routine). Main thread only.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"

#include <map>
#include <string>

namespace app {
class AsyncManager;
}
namespace core {
class LogSystem;
struct GameVersion;
}  // namespace core
namespace platform::routines {
class Routine;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace online {

class INetworkManager;
class LevelPack;
struct UrlSettings;

class LevelPackVerificator final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::AsyncManager&, INetworkManager&, platform::di::Id<"CountPack", int>,
                                        const UrlSettings&, const core::GameVersion&, save::ISaveManager*,
                                        platform::signals::SignalBus&, core::LogSystem&>;
    LevelPackVerificator(app::AsyncManager& asyncManager, INetworkManager& networkManager, int countPack,
                         const UrlSettings& urlSettings, const core::GameVersion& version, save::ISaveManager* saveManager,
                         platform::signals::SignalBus& signalBus, core::LogSystem& logSystem);

    void Initialize() override;
    void Dispose() override;
    void OnLevelGroupChanged();

    bool CheckLevelPackGroup(const LevelPack&) const { return true; }
    bool CheckLevelPackVersion(const LevelPack& pack) const;
    bool CheckLevelPackChecksum(const LevelPack& pack) const;

    bool IsVerificationRunning() const;
    const std::string& Url() const { return _url; }

private:
    platform::routines::Routine LoadingVerificator();

    const core::GameVersion& _version;
    bool _isVerification = false;
    int _countPack;
    std::string _url;
    std::map<std::string, std::string> _dictionary;
    app::AsyncManager& _asyncManager;
    INetworkManager& _networkManager;
    save::ISaveManager* _saveManager;
    platform::signals::SignalBus& _signalBus;
    core::LogSystem& _logSystem;
    platform::routines::RoutineHandle _verificator;
    bool _hasVerificator = false;
    platform::signals::SubscriptionToken _groupChanged;
};

}  // namespace online

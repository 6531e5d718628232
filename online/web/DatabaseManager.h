#pragma once
// The game's one connection to the web service and its query queue.
//
// Protocol (main thread; the container calls Initialize and Dispose):
// - Initialize subscribes to game-state changes, profile replacement
//   (SaveReloadSignal) and DatabaseQuerySignal, and starts the connection
//   routine on the AsyncManager at once.
// - The routine waits for a usable network. A profile with an account
//   ("user_register_k", "user_login", the password from the credential
//   storage, moved there from an older profile's "user_password") signs in;
//   a failure is logged and the routine starts over 10 s later, without
//   limit. Signed in, it resolves GetAPIAsync's promise and then sends the
//   queue one query at a time, in order, only while the network is usable.
//   A profile without an account never connects, and its queries are
//   dropped as they come, so nothing piles up.
// - A query that fails is sent again after a wait of 1 s, doubling to 60 s;
//   after MaxSendAttempts failed sends it is dropped and logged. An HTTP 404
//   (the service has no such path) and a refused query drop it at once; a
//   success ends the wait.
// - A pending connection promise is rejected and replaced on every game-state
//   change ("Auto reject while changing state.") and when the profile is
//   replaced ("Auto reject while recreating connection."), which also stops
//   the routine, forgets the connection and starts over.
// - No log line holds the password or the token.

#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/flow/GameSignals.h"
#include "online/backend/INetworkManager.h"
#include "online/packs/UrlSettings.h"
#include "online/web/Query.h"
#include "online/web/ServerApi.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "save/ISaveManager.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace core {
class LogSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
struct SaveReloadSignal;
}

namespace online {

class DatabaseManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr float kReconnectSeconds = 10.0f;
    static constexpr float kFirstRetrySeconds = 1.0f;
    static constexpr float kLongestRetrySeconds = 60.0f;
    static constexpr int MaxSendAttempts = 10;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::AsyncManager&, core::LogSystem*, INetworkManager&, save::ISaveManager&,
                                        platform::signals::SignalBus&, const UrlSettings&, app::GameManager*>;
    DatabaseManager(app::AsyncManager& asyncManager, core::LogSystem* logSystem, INetworkManager& networkManager,
                    save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus,
                    const UrlSettings& urlSettings, app::GameManager* gameManager);
    ~DatabaseManager() override;

    void Initialize() override;
    void Dispose() override;

    const platform::promise::Promise<ServerApi>& GetAPIAsync() const { return _apiPromise; }
    bool IsConnected() const { return _api.has_value(); }
    void AddQuery(const DatabaseQuerySignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnSaveReload(const save::SaveReloadSignal& signal);
    void StartConnectWithServer(float delay);

    // For tests: the queries waiting, the head first.
    std::size_t QueuedCount() const { return _queries.size(); }

private:
    platform::routines::Routine ConnectWithServer(float delay, std::shared_ptr<bool> alive);
    void RejectPending(const char* message);
    void Log(const std::string& line) const;
    bool NetworkReady() const { return _networkManager.IsNetworkAviability(); }

    platform::promise::Promise<ServerApi> _apiPromise;
    app::AsyncManager& _asyncManager;
    core::LogSystem* _logSystem;
    INetworkManager& _networkManager;
    std::deque<std::shared_ptr<Query>> _queries;
    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    std::string _url;
    std::optional<ServerApi> _api;
    app::GameManager* _gameManager;
    platform::routines::RoutineHandle _connectWithServer;
    // Replaced on every restart, so a stopped routine's late steps do nothing.
    std::shared_ptr<bool> _routineAlive;
    bool _subscribed = false;
};

}  // namespace online

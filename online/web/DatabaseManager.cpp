/*
 * Signs in to the web service and sends queued queries from one coroutine. ConnectWithServer loops
 * until a sign-in succeeds, settles the shared promise, then stays in a second loop working on the
 * head of the queue. Signal handlers change the same state between its suspensions: AddQuery
 * appends, a game-state change swaps a pending promise, and a save reload drops the connection and
 * starts a new coroutine. Each coroutine holds its own alive flag, tested after a request returns
 * and before _api or the queue is changed.
 */
#include "online/web/DatabaseManager.h"

#include "core/logging/ELogType.h"
#include "core/logging/LogSystem.h"
#include "online/web/UniversalQuery.h"
#include "online/web/WebQueryExceptions.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"

#include <algorithm>
#include <stdexcept>

namespace online {

using platform::promise::Promise;
using platform::routines::NextFrame;
using platform::routines::WaitForSeconds;
using platform::routines::WaitForSecondsRealtime;
using platform::routines::WaitUntil;

// The promise exists from construction, so GetAPIAsync can be called and waited on before
// Initialize has run.
DatabaseManager::DatabaseManager(app::AsyncManager& asyncManager, core::LogSystem* logSystem,
                                 INetworkManager& networkManager, save::ISaveManager& saveManager,
                                 platform::signals::SignalBus& signalBus, const UrlSettings& urlSettings,
                                 app::GameManager* gameManager)
    : _apiPromise(Promise<ServerApi>::Create()),
      _asyncManager(asyncManager),
      _logSystem(logSystem),
      _networkManager(networkManager),
      _saveManager(saveManager),
      _signalBus(signalBus),
      _url(urlSettings.UrlBackendServer),
      _gameManager(gameManager) {}

DatabaseManager::~DatabaseManager() { Dispose(); }

void DatabaseManager::Initialize() {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &DatabaseManager::OnGameStateChanged);
    _signalBus.Subscribe<save::SaveReloadSignal>(this, &DatabaseManager::OnSaveReload);
    _signalBus.Subscribe<DatabaseQuerySignal>(this, &DatabaseManager::AddQuery);
    _subscribed = true;
    StartConnectWithServer(0.0f);
}

// Can run twice, since the destructor calls it too: the null check covers an object that was never
// initialised, and _subscribed prevents a second round of unsubscribing.
void DatabaseManager::Dispose() {
    if (_routineAlive) *_routineAlive = false;
    platform::routines::StopRoutine(_connectWithServer);
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &DatabaseManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<save::SaveReloadSignal>(this, &DatabaseManager::OnSaveReload);
    _signalBus.TryUnsubscribe<DatabaseQuerySignal>(this, &DatabaseManager::AddQuery);
}

void DatabaseManager::Log(const std::string& line) const {
    if (_logSystem != nullptr) _logSystem->Log(core::ELogType::Trace, line);
    else core::LogSystem::Trace(line);
}

void DatabaseManager::AddQuery(const DatabaseQuerySignal& signal) {
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage == nullptr || !storage->IsUserRegister()) {
        // Without an account nothing is ever sent: keeping the query would
        // only grow the queue for the whole run.
        Log("[QUERY] Query " + signal.Query.Url + " dropped: the player has no web service account");
        return;
    }
    // The copy has shared ownership, so the sending coroutine can hold the head across its
    // suspensions.
    _queries.push_back(std::make_shared<Query>(signal.Query));
}

// Does nothing once the promise is settled, so a finished sign-in survives game-state changes and
// later callers still get it.
void DatabaseManager::RejectPending(const char* message) {
    if (!_apiPromise.IsPending()) return;
    _apiPromise.Reject(std::runtime_error(message));
    // Whoever waited has a chain of its own; this handle is done.
    (void)_apiPromise.Error();
    // A rejected promise cannot be resolved later; the next sign-in needs a new one to settle.
    _apiPromise = Promise<ServerApi>::Create();
}

void DatabaseManager::OnGameStateChanged(const app::GameStateChangedSignalPtr&) {
    RejectPending("Auto reject while changing state.");
}

void DatabaseManager::OnSaveReload(const save::SaveReloadSignal&) {
    Log("[SAVE] Recreate connection to backend.");
    // The routine is stopped before _api is emptied, because its send loop dereferences _api
    // without checking it.
    if (_routineAlive) *_routineAlive = false;
    platform::routines::StopRoutine(_connectWithServer);
    _api.reset();
    if (_apiPromise.IsPending()) {
        RejectPending("Auto reject while recreating connection.");
    } else {
        // A settled promise still carries the previous connection; replacing it makes new callers
        // wait for the next sign-in.
        _apiPromise = Promise<ServerApi>::Create();
    }
    StartConnectWithServer(0.0f);
}

void DatabaseManager::StartConnectWithServer(float delay) {
    if (_routineAlive) *_routineAlive = false;
    platform::routines::StopRoutine(_connectWithServer);
    // A new flag, not the old one set back to true: a late step of the previous routine still
    // holds the old one and must keep reading false.
    _routineAlive = std::make_shared<bool>(true);
    _connectWithServer = _asyncManager.StartRoutine(ConnectWithServer(delay, _routineAlive));
}

platform::routines::Routine DatabaseManager::ConnectWithServer(float delay, std::shared_ptr<bool> alive) {
    if (delay > 0.0f) co_await WaitForSeconds(delay);
    std::string login;
    for (;;) {
        Log("[BACKEND] Connect to server: " + _url);
        co_await WaitUntil([this] { return NetworkReady(); });
        save::ISaveStorage* storage = _saveManager.GetActiveStorage();
        if (storage == nullptr || !storage->IsUserRegister()) {
            Log("[Ferrowick] Connect to server succeed but user is not registered");
            // Nothing is sent without an account; a new profile starts over
            // (OnSaveReload).
            co_return;
        }
        login = storage->GetUserLogin().value_or("");
        const std::string password = storage->GetUserPassword().value_or("");
        // C++ forbids co_await inside a catch block, so the error text is carried out and the wait
        // comes after it.
        std::string failure;
        try {
            ServerApi api = co_await ServerApi::FromLoginPassword(_asyncManager, _url, login, password);
            // The flag is shared with the coroutine's own frame, so it can be read before any
            // member of the manager is touched.
            if (!*alive) co_return;
            api.SetGameManager(_gameManager);
            _api = std::move(api);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!*alive) co_return;
        if (_api) break;
        Log("[Ferrowick] Connect to server failed: " + failure);
        co_await WaitForSeconds(kReconnectSeconds);
    }
    Log("[Ferrowick] Connect to server succeed for registered user: " + login);
    Log("[Ferrowick] Resolving api promise. User: " + login);
    if (_apiPromise.IsPending()) _apiPromise.Resolve(*_api);
    co_await WaitUntil([this] { return NetworkReady(); });

    int failedSends = 0;
    for (;;) {
        if (_queries.empty()) {
            co_await NextFrame();
        } else {
            const std::shared_ptr<Query> head = _queries.front();
            bool drop = false;
            std::string failure;
            try {
                co_await UniversalQuery::SendQuery(_asyncManager, _url, _api->GetAccessToken(), head);
                drop = true;
                failedSends = 0;
            } catch (const WebHttpException& error) {
                failure = error.what();
                drop = error.Status() == 404;
                if (drop) Log("[QUERY] Query " + head->Url + " dropped: the service has no such path");
            } catch (const QueryRefusedException& error) {
                failure = error.what();
                drop = true;
            } catch (const std::exception& error) {
                failure = error.what();
            }
            if (!*alive) co_return;
            head->Wait();
            // Only failures that did not already drop the query are counted, and the count belongs
            // to the current head. With a limit of 10, failures 1 to 9 lead to a retry and the
            // tenth drops the query.
            if (!drop && ++failedSends >= MaxSendAttempts) {
                Log("[QUERY] Query " + head->Url + " dropped after " + std::to_string(failedSends) +
                    " failed sends: " + failure);
                drop = true;
            }
            if (drop) {
                if (!_queries.empty() && _queries.front() == head) _queries.pop_front();
                failedSends = 0;
                co_await NextFrame();
            } else {
                // The first failure gives 1 << 0, a wait of 1 s; the sixth gives 32 s; the seventh
                // gives 64, cut to 60 s. Capping the shift at 6 keeps it small whatever the
                // attempt limit is.
                const float wait = std::min(kLongestRetrySeconds, kFirstRetrySeconds * float(1 << std::min(failedSends - 1, 6)));
                Log("[QUERY] Query " + head->Url + " failed (" + failure + "), sent again in " +
                    std::to_string(static_cast<int>(wait)) + " s");
                co_await WaitForSecondsRealtime(wait);
            }
        }
        // Waiting here uses up no attempts: while offline the head stays queued with its count
        // unchanged.
        co_await WaitUntil([this] { return NetworkReady(); });
    }
}

}  // namespace online

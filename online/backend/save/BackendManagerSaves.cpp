// BackendManager's cloud save transport.
#include "core/logging/ELogType.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/BrainCloudUserEntityExtensions.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveStorage.h"

#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;
using Saves = std::vector<SaveDataDescription>;
using Entities = BrainCloudUserEntityExtensions;

// PushSaveData answers a failure with this code by signing in anew.
constexpr std::int32_t kSessionLapsed = 40303;

using detail::EnsureAlive;
using detail::Live;

}  // namespace

// Writes the profile to the player's cloud save entity: the known one is updated, otherwise one is
// searched for and made only when none is found. It rejects at once while an identity is being
// attached; a failure further on reaches the caller as a rejection as well.
Promise<void> BackendManager::PushSaveData(save::ISaveStorage& storage) {
    if (_identityAttachProcess) {
        return Promise<void>::Rejected(std::runtime_error("[BackendManager] Identity attach at process, save push not allowed"));
    }
    const std::string team = storage.GetMyTeamServerId();
    // A team id without a dash is wiped from the storage before the text is taken, so it does not
    // go up with the save: "1234" is cleared, "12-34" stays.
    if (!team.empty() && team.find('-') == std::string::npos) storage.SetMyTeamServerId(std::string());
    // Create and update send the same text, taken now.
    const std::string text = _saveManager.ValidateSaveData(storage);
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, text](const ClientHandle& handle) -> Promise<void> {
            // The client may become ready long after the call, so the alive check comes before the
            // first use of this.
            EnsureAlive(alive);
            // handle is a reference to count on in this callback only; the copy lets the later
            // search reply use the client.
            ClientHandle kept = handle;
            const std::string& me = AuthDescription.userDescription.id;
            if (!AuthDescription.saveEntityId.empty()) {
                Log(core::ELogType::Trace, "[BackendManager] Start push save_data to BrainCloud. User: [" + me +
                                               "], save: [" + AuthDescription.saveEntityId + "]");
                return Entities::SaveDataUpdatePromise(Live(handle), AuthDescription.saveEntityId, text)
                    .Then([this, alive] {
                        EnsureAlive(alive);
                        // The push is done only when this second call is, so its failure rejects
                        // the push too.
                        return UserUpdateLastActive();
                    });
            }
            Log(core::ELogType::Info,
                "[BackendManager] No save id detected, create new save_data on BrainCloud. User: [" + me + "]");
            _signalBus.Fire(UserRegisteredOnBackendSignal{});
            // An entity may exist already (a create whose reply was lost):
            // that one is updated, so no second entity is made.
            return Entities::SaveDataSearchPromise(Live(handle))
                .Then([this, alive, kept, text](const Saves& saves) -> Promise<void> {
                    EnsureAlive(alive);
                    if (!saves.empty()) {
                        // Kept before the update is sent: should that fail, the next push goes
                        // straight to this entity.
                        AuthDescription.saveEntityId = saves.front().id;
                        return Entities::SaveDataUpdatePromise(Live(kept), saves.front().id, text);
                    }
                    return Entities::SaveDataCreatePromise(Live(kept), text).Then([this, alive](const std::string& id) {
                        EnsureAlive(alive);
                        // From here on pushes update this entity instead of searching again.
                        AuthDescription.saveEntityId = id;
                    });
                })
                .Catch([this, alive](std::exception_ptr error) {
                    auto flag = alive.lock();
                    if (flag && *flag) {
                        try {
                            std::rethrow_exception(error);
                        } catch (const std::exception& failure) {
                            Log(core::ELogType::Info,
                                std::string("[BackendManager] Fail to create user entity (save_data) on BrainCloud. ") +
                                    failure.what());
                        }
                    }
                    // Logged or not, the error goes on, so the outer handler can see its code.
                    std::rethrow_exception(error);
                });
        })
        .Catch([this, alive](std::exception_ptr error) {
            auto flag = alive.lock();
            if (flag && *flag) {
                try {
                    std::rethrow_exception(error);
                } catch (const BrainCloudFailureException& failure) {
                    // Starts a sign-in but does not repeat the push; the error is still passed on
                    // below.
                    if (failure.Code == kSessionLapsed) Authenticate();
                } catch (...) {
                }
            }
            // The push did not land: the caller keeps its need for one.
            std::rethrow_exception(error);
        });
}

// Fetches the text of the player's cloud save, or an empty text when the backend lists none. It
// also remembers the entity's id, which makes later pushes update the save that was read.
Promise<std::string> BackendManager::DownloadSaveData() {
    Log(core::ELogType::Trace,
        "[BackendManager] Start load save from BrainCloud for user: " + AuthDescription.userDescription.id);
    if (!IsAuthenticated) {
        return Promise<std::string>::Rejected(std::runtime_error("[BackendManager] User is not authenticated"));
    }
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive](const ClientHandle& handle) {
            EnsureAlive(alive);
            return Entities::SaveDataSearchPromise(Live(handle));
        })
        .Then([this, alive](const Saves& saves) {
            EnsureAlive(alive);
            if (saves.empty()) return std::string();
            // With several entities the first in the list wins, here as in PushSaveData, and the
            // others are left alone.
            if (saves.size() > 1) {
                Log(core::ELogType::Info, "[BackendManager] Warning, multiple save_data detected [" +
                                              std::to_string(saves.size()) + "]. User: " +
                                              AuthDescription.userDescription.id);
            }
            Log(core::ELogType::Info, "[BackendManager] Accepted save_data: " + saves.front().id);
            AuthDescription.saveEntityId = saves.front().id;
            return saves.front().save_data;
        });
}

}  // namespace online

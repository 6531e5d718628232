// BackendManager's outside identities: attach, search, rebind, the log-in to
// the identity's old profile, detach and the combined Facebook flow.
#include "core/logging/ELogType.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BrainCloudUserEntityExtensions.h"
#include "online/backend/identity/BrainCloudIdentityExtensions.h"
#include "platform/signals/SignalBus.h"

#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;
using Identity = BrainCloudIdentityExtensions;
using Saves = std::vector<SaveDataDescription>;

using detail::EnsureAlive;
using detail::Live;

}  // namespace

Promise<bool> BackendManager::Attach(const char* kind, const std::string& id, const std::string& token) {
    _identityAttachProcess = true;
    std::weak_ptr<bool> alive = _alive;
    const std::string type = kind;
    return _wrapperPromise
        .Then([alive, type, id, token](const ClientHandle& handle) {
            EnsureAlive(alive);
            return Identity::AttachPromise(Live(handle), type, id, token);
        })
        .Then([this, alive](bool conflict) {
            EnsureAlive(alive);
            // Without a conflict the flow ends here.
            if (!conflict) _identityAttachProcess = false;
            return conflict;
        })
        .Catch([this, alive](std::exception_ptr error) -> bool {
            auto flag = alive.lock();
            if (flag && *flag) _identityAttachProcess = false;
            std::rethrow_exception(error);
        });
}

Promise<bool> BackendManager::SteamAttach(const std::string& id, const std::string& token) {
    return Attach(Identity::kSteam, id, token);
}
Promise<bool> BackendManager::FacebookAttach(const std::string& id, const std::string& token) {
    return Attach(Identity::kFacebook, id, token);
}
Promise<bool> BackendManager::GooglePlayAttach(const std::string& id, const std::string& token) {
    return Attach(Identity::kGoogle, id, token);
}

Promise<std::optional<SaveDataDescription>> BackendManager::SearchSaveData(const char* kind, const char* logName,
                                                                           const std::string& id) {
    std::weak_ptr<bool> alive = _alive;
    const std::string type = kind;
    const std::string who = logName;
    return _wrapperPromise
        .Then([alive, type, id](const ClientHandle& handle) {
            EnsureAlive(alive);
            return BrainCloudUserEntityExtensions::SaveDataSearchByAuthPromise(Live(handle), id, type);
        })
        .Then([this, alive, who, id](const Saves& saves) -> std::optional<SaveDataDescription> {
            EnsureAlive(alive);
            if (saves.empty()) return std::nullopt;
            if (saves.size() > 1) {
                Log(core::ELogType::Info, "[BackendManager] Warning, multiple save_data detected [" +
                                              std::to_string(saves.size()) + "]. User " + who + ": " + id);
            }
            return saves.front();
        })
        .Catch([this, alive](std::exception_ptr error) -> std::optional<SaveDataDescription> {
            // A failed search ends the flow: no rebind or log-in follows to lift the push block.
            auto flag = alive.lock();
            if (flag && *flag) _identityAttachProcess = false;
            std::rethrow_exception(error);
        });
}

Promise<std::optional<SaveDataDescription>> BackendManager::SteamSearchSaveDataOnBC(const std::string& id) {
    return SearchSaveData(Identity::kSteam, "Steam", id);
}
Promise<std::optional<SaveDataDescription>> BackendManager::FacebookSearchSaveDataOnBC(const std::string& id) {
    return SearchSaveData(Identity::kFacebook, "FB", id);
}
Promise<std::optional<SaveDataDescription>> BackendManager::GooglePlaySearchSaveDataOnBC(const std::string& id) {
    return SearchSaveData(Identity::kGoogle, "GP", id);
}

Promise<void> BackendManager::Rebind(const char* kind, const std::string& id, const std::string& token) {
    std::weak_ptr<bool> alive = _alive;
    const std::string type = kind;
    return _wrapperPromise
        .Then([alive, type, id, token](const ClientHandle& handle) {
            EnsureAlive(alive);
            return Identity::RebindIdentityPromise(Live(handle), id, token, type);
        })
        .Finally([this, alive] {
            // The flow ends with the rebind, whatever its outcome.
            auto flag = alive.lock();
            if (flag && *flag) _identityAttachProcess = false;
        });
}

Promise<void> BackendManager::SteamRebind(const std::string& id, const std::string& token) {
    return Rebind(Identity::kSteam, id, token);
}
Promise<void> BackendManager::FacebookRebind(const std::string& id, const std::string& token) {
    return Rebind(Identity::kFacebook, id, token);
}
Promise<void> BackendManager::GooglePlayRebind(const std::string& id, const std::string& token) {
    return Rebind(Identity::kGoogle, id, token);
}

Promise<void> BackendManager::LoginToOldProfile(SignInCall signIn, const std::string& id, const std::string& token,
                                                const SaveDataDescription& cloudSave) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, signIn, id, token](const ClientHandle& handle) {
            EnsureAlive(alive);
            Live(handle).ForgetAnonymousIdentity(true);
            return (this->*signIn)(id, token);
        })
        .Then([this, alive, cloudSave] {
            EnsureAlive(alive);
            _saveManager.AcceptSaveData(cloudSave.save_data);
            AuthDescription.saveEntityId = cloudSave.id;
            ReconnectRtt();
            _signalBus.Fire(ServerApiLoadedSignal{});
        })
        .Finally([this, alive] {
            auto flag = alive.lock();
            if (flag && *flag) _identityAttachProcess = false;
        });
}

Promise<void> BackendManager::SteamLoginToOldProfile(const std::string& id, const std::string& token,
                                                     const SaveDataDescription& cloudSave) {
    return LoginToOldProfile(&BackendManager::AuthenticateSteam, id, token, cloudSave);
}
Promise<void> BackendManager::FacebookLoginToOldProfile(const std::string& id, const std::string& token,
                                                        const SaveDataDescription& cloudSave) {
    return LoginToOldProfile(&BackendManager::AuthenticateFacebook, id, token, cloudSave);
}
Promise<void> BackendManager::GooglePlayLoginToOldProfile(const std::string& id, const std::string& token,
                                                          const SaveDataDescription& cloudSave) {
    return LoginToOldProfile(&BackendManager::AuthenticateGooglePlay, id, token, cloudSave);
}

Promise<void> BackendManager::Detach(const char* kind, const std::string& id) {
    std::weak_ptr<bool> alive = _alive;
    const std::string type = kind;
    return _wrapperPromise.Then([alive, type, id](const ClientHandle& handle) {
        EnsureAlive(alive);
        return Identity::DetachPromise(Live(handle), type, id);
    });
}

Promise<void> BackendManager::DetachSteam(const std::string& id) { return Detach(Identity::kSteam, id); }
Promise<void> BackendManager::DetachFacebook(const std::string& id) { return Detach(Identity::kFacebook, id); }
Promise<void> BackendManager::DetachGooglePlay(const std::string& id) { return Detach(Identity::kGoogle, id); }

Promise<bool> BackendManager::AttachFacebook(const std::string& id, const std::string& token) {
    std::weak_ptr<bool> alive = _alive;
    auto installed = std::make_shared<bool>(false);
    return _wrapperPromise
        .Then([this, alive, id, token](const ClientHandle& handle) {
            EnsureAlive(alive);
            _identityAttachProcess = true;
            return Identity::AttachFacebookPromise(Live(handle), id, token);
        })
        .Then([this, alive, id, token, installed](bool conflict) -> Promise<void> {
            EnsureAlive(alive);
            if (!conflict) {
                Log(core::ELogType::Info,
                    "[BackendManager] Facebook attach success, check Ferrowick for save_data by Facebook (skip)");
                return Promise<void>::Resolved();
            }
            Log(core::ELogType::Info, "[BackendManager] Identity already attached to another user, check saves");
            return SearchSaveData(Identity::kFacebook, "FB", id)
                .Then([this, alive, id, token, installed](const std::optional<SaveDataDescription>& cloud) -> Promise<void> {
                    EnsureAlive(alive);
                    BackendClient* client = Client();
                    if (client == nullptr) throw std::runtime_error("The backend client is gone");
                    if (!cloud) {
                        Log(core::ELogType::Info,
                            "[BackendManager] Cloud save is empty, accept local and rebind Facebook to current profile");
                        return Identity::RebindFacebookPromise(*client, id, token);
                    }
                    Log(core::ELogType::Info, "[BackendManager] Cloud save is not empty, show save resolve window");
                    const SaveDataDescription save = *cloud;
                    return ShowSaveResolveWindow(save, "facebook:BC")
                        .Then([this, alive, id, token, save, installed](bool cloudChosen) -> Promise<void> {
                            EnsureAlive(alive);
                            BackendClient* client = Client();
                            if (client == nullptr) throw std::runtime_error("The backend client is gone");
                            if (!cloudChosen) {
                                Log(core::ELogType::Info,
                                    "[BackendManager] Local save chosen, rebind Facebook to current profile");
                                return Identity::RebindFacebookPromise(*client, id, token);
                            }
                            Log(core::ELogType::Info,
                                "[BackendManager] Cloud save chosen, re-authenticate to old profile by Facebook");
                            client->ForgetAnonymousIdentity(false);
                            return AuthenticateFacebook(id, token).Then([this, alive, save, installed] {
                                EnsureAlive(alive);
                                _saveManager.AcceptSaveData(save.save_data);
                                AuthDescription.saveEntityId = save.id;
                                *installed = true;
                                // The facade now speaks for the chosen profile.
                                _signalBus.Fire(ServerApiLoadedSignal{});
                            });
                        });
                });
        })
        .Then([this, alive, installed] {
            EnsureAlive(alive);
            // An installed cloud save is done whatever the state now: the
            // device's save has been replaced.
            if (!*installed) CheckContext();
            return true;
        })
        .Catch([this, alive](std::exception_ptr error) {
            auto flag = alive.lock();
            if (flag && *flag) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& failure) {
                    Log(core::ELogType::Info, std::string("[BackendManager] Facebook attach failed ") + failure.what());
                }
            }
            return false;
        })
        .Finally([this, alive] {
            auto flag = alive.lock();
            if (flag && *flag) _identityAttachProcess = false;
        });
}

}  // namespace online

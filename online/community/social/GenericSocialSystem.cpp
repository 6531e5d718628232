/*
 * Runs log-in and log-out as promise chains whose steps are virtual methods that a concrete
 * network overrides, while the base versions reject. AttachIdentity and DetachIdentity serve as
 * the backend steps, with the network's own calls passed in as IdentityOperations, so the conflict
 * handling is written once. The chains share _id, _token and the state flags. A log-out waits on
 * the promise of the last log-in before its first step. Callbacks can fire after the object is
 * gone, so they test a weak flag before touching members. The simulated pair skips the steps and
 * sets the flags directly.
 */
#include "online/community/social/GenericSocialSystem.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "online/backend/BackendManager.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSettingsJson.h"
#include "online/community/social/SocialSystemAvatarLoader.h"
#include "platform/engine/input/Input.h"
#include "platform/json/Json.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/social/GamesServiceSdk.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <stdexcept>

namespace online {

using platform::promise::Promise;
using core::ELogType;

namespace {

// Gives 32 random hex digits with hyphens before digits 8, 12, 16 and 20, so 36 characters in
// groups of 8-4-4-4-12. No version or variant bits are set. The engine is seeded once per thread,
// so repeated calls continue one sequence.
std::string NewGuidText() {
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    std::uniform_int_distribution<unsigned> digit(0, 15);
    static const char* hex = "0123456789abcdef";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) guid.push_back('-');
        guid.push_back(hex[digit(engine)]);
    }
    return guid;
}

// The simulated cloud save of developer runs.
SaveDataDescription SimulatedCloudSave() {
    SaveDataDescription save;
    save.id = NewGuidText();
    save.type = "save_data";
    // The system clock may tick finer than a millisecond, and the cast drops the rest. Both stamps
    // take this one value, so the save looks never updated since it was created.
    const auto dayAgo =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now() - std::chrono::hours(24));
    save.created_at = dayAgo;
    save.updated_at = dayAgo;
    save.force_use = false;
    ProfileSettings profile;
    profile.Name = "Наглый Енот";
    profile.IsCustomName = false;
    // The values are strings, numbers included, and profile_settings is itself JSON text inside
    // the outer object, so a reader has to parse it a second time.
    nlohmann::json data = {{"profile_settings", platform::json::ToJsonText(profile)},
                           {"current_lvl", "1530"},
                           {"last_time", "3866513075.14916"},
                           {"coin_count", "537"}};
    save.save_data = data.dump();
    return save;
}

}  // namespace

GenericSocialSystem::GenericSocialSystem(const SocialSystemServices& services)
    : _asyncManager(services.asyncManager),
      _logSystem(services.logSystem),
      _signalBus(services.signalBus),
      _profileManager(services.profileManager),
      _saveManager(services.saveManager),
      _backendManager(services.backendManager),
      _windowManager(services.windowManager),
      _preferences(services.preferences),
      _credentials(services.credentials),
      _isEditor(services.isEditor) {}

// The flag goes false before the loader is destroyed: _alive still exists at this point, so a
// callback set off by the loader's end could lock it and would then read false.
GenericSocialSystem::~GenericSocialSystem() {
    *_alive = false;
    _avatarLoader.reset();
}

void GenericSocialSystem::Initialize() {
    // Where the signal is not declared there is no subscription, and OnGameStateChanged is then
    // not called from here.
    if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateSubscription = _signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr&) { OnGameStateChanged(); });
    }
}

// Does not touch _alive: promise steps already under way still run after this, and only the
// destructor turns them off.
void GenericSocialSystem::Dispose() {
    _gameStateSubscription = {};
    if (_avatarLoader) _avatarLoader->Dispose();
}

void GenericSocialSystem::Log(ELogType level, const std::string& message) const {
    // The log system is optional; the static log takes the line when there is none, so callers
    // need no check.
    if (_logSystem != nullptr) {
        _logSystem->Log(level, message);
    } else {
        core::LogSystem::LogStatic(level, message);
    }
}

std::string GenericSocialSystem::Tagged(const std::string& message) const { return "[" + Tag() + "] " + message; }

// Reports through the promise instead of throwing, so a step left without an override ends a
// sequence like any other failed step.
Promise<void> GenericSocialSystem::NotImplemented() {
    return Promise<void>::Rejected(std::logic_error("[GenericSocialSystem] You should implement this"));
}

Promise<void> GenericSocialSystem::Login() {
    return Promise<void>::Rejected(std::runtime_error("[GenericSocialSystem] Generic system don't allowed"));
}
Promise<void> GenericSocialSystem::Logout() {
    return Promise<void>::Rejected(std::runtime_error("[GenericSocialSystem] Generic system don't allowed"));
}
Promise<void> GenericSocialSystem::SocialAuthenticate() { return NotImplemented(); }
Promise<void> GenericSocialSystem::SocialLogout() { return NotImplemented(); }
Promise<void> GenericSocialSystem::SaveKeys() { return NotImplemented(); }
Promise<void> GenericSocialSystem::DeleteKeys() { return NotImplemented(); }
Promise<void> GenericSocialSystem::AttachBackend() { return NotImplemented(); }
Promise<void> GenericSocialSystem::DetachBackend() { return NotImplemented(); }
Promise<void> GenericSocialSystem::DownloadSaveData() { return NotImplemented(); }

void GenericSocialSystem::LogStatus() { Log(ELogType::Trace, "[GenericSocialSystem] Status: false"); }

// Wider than _brainCloudAttached, which is what the attach and detach test. With an identity
// listed in the backend profile but the flag false, this returns true, yet AttachIdentity still
// runs and DetachIdentity still does nothing.
bool GenericSocialSystem::IsAttached() const {
    if (_brainCloudAttached) return true;
    if (_backendManager.AuthDescription.IsIdentityExists(GetApiType())) return true;
    return _isLogged;
}

// A rejection from here means only that the log-in was refused. A failed step still resolves the
// promise, so the caller has to read IsLogged and IsAttached for the outcome.
Promise<void> GenericSocialSystem::RunLoginSequence() {
    if (_loginProcess) return Promise<void>::Rejected(std::runtime_error(Tagged("Login sequence already in process")));
    Log(ELogType::Info, Tagged("Start login"));
    _loginProcess = true;
    std::weak_ptr<bool> alive = _alive;
    // Both tests are needed: the lock fails once the object is destroyed, and the value is false
    // while its destructor is still running.
    auto live = [alive] {
        auto flag = alive.lock();
        return flag && *flag;
    };
    // SocialAuthenticate is called directly, not inside a Then, so it must reject and not throw:
    // an exception here would leave _loginProcess set and every later log-in refused.
    Promise<void> ended;
    SocialAuthenticate()
        .Then([this, live] { return live() ? SaveKeys() : Promise<void>::Rejected(std::runtime_error("gone")); })
        .Then([this, live] { return live() ? AttachBackend() : Promise<void>::Rejected(std::runtime_error("gone")); })
        .Then([this, live] { return live() ? UpdateUser() : Promise<void>::Rejected(std::runtime_error("gone")); })
        .Catch([this, live](const std::exception_ptr& error) {
            // Swallowed: the caller reads the flags.
            if (live()) Log(ELogType::Trace, Tagged(platform::promise::ErrorText(error)));
        })
        .Finally([this, live, ended] {
            if (live()) {
                // Read after failures too. If the network accepts the log-in but the attach is
                // rejected, a system that asks its SDK ends with _isLogged true and
                // _brainCloudAttached false. This also overwrites a value AttachIdentity cleared,
                // unless ReadIsLogged returns the flag itself.
                _isLogged = ReadIsLogged();
                _loginProcess = false;
                LogStatus();
            }
            // Outside the live test, so a waiting caller is released even when the system has
            // gone. When it is alive, the flags are already final at this point.
            ended.Resolve();
        });
    _loginSequence = ended;
    return ended;
}

// The flag is set before the wait for the log-in, so a second log-out is refused even while the
// first is still waiting. Detaching comes before the keys are deleted because DetachIdentity needs
// _id. A rejected step skips the rest, so a failed detach leaves the keys in place.
Promise<void> GenericSocialSystem::RunLogoutSequence() {
    if (_logoutProcess) return Promise<void>::Rejected(std::runtime_error(Tagged("Logout sequence already in process")));
    _logoutProcess = true;
    std::weak_ptr<bool> alive = _alive;
    auto live = [alive] {
        auto flag = alive.lock();
        return flag && *flag;
    };
    Promise<void> ended;
    // A log-in under way ends first: its keys and attach must not land after the log-out.
    _loginSequence
        .Then([this, live] {
            if (!live()) return Promise<void>::Rejected(std::runtime_error("gone"));
            Log(ELogType::Info, Tagged("Start logout"));
            return SocialLogout();
        })
        .Then([this, live] { return live() ? DetachBackend() : Promise<void>::Rejected(std::runtime_error("gone")); })
        .Then([this, live] { return live() ? DeleteKeys() : Promise<void>::Rejected(std::runtime_error("gone")); })
        .Catch([this, live](const std::exception_ptr& error) {
            if (live()) Log(ELogType::Trace, Tagged(platform::promise::ErrorText(error)));
        })
        .Finally([this, live, ended] {
            if (live()) {
                // By default the flag keeps whatever the log-out steps left in it; only a system
                // that overrides ReadsLoggedAfterLogout has it read again here.
                if (ReadsLoggedAfterLogout()) _isLogged = ReadIsLogged();
                _logoutProcess = false;
                LogStatus();
            }
            ended.Resolve();
        });
    return ended;
}

// The attach operation answers whether the identity belongs to another user. False ends the work;
// true leads to the search, and then an empty result rebinds, while a found save lets the player
// choose between the old profile and a rebind. Of the functions in ops only freshToken may be
// empty, since the others are called without a check. An identity already attached returns early,
// without calling complete.
Promise<void> GenericSocialSystem::AttachIdentity(const IdentityOperations& ops) {
    if (_brainCloudAttached) {
        Log(ops.attachLevel, Tagged("Already attached"));
        return Promise<void>::Resolved();
    }
    Log(ops.attachLevel, Tagged("Start attach"));
    std::weak_ptr<bool> alive = _alive;
    auto live = [alive] {
        auto flag = alive.lock();
        return flag && *flag;
    };
    auto gone = [] { return std::make_exception_ptr(std::runtime_error("gone")); };
    Promise<void> token = ops.freshToken ? ops.freshToken() : Promise<void>::Resolved();
    Promise<void> done;
    token.Then([this, live, ops, gone] {
             if (!live()) return Promise<bool>::Rejected(gone());
             // _id and _token are read here, after freshToken has resolved, so a value it has just
             // stored is the one sent.
             return ops.attach(_id, _token);
         })
        .Then([this, live, ops, gone](bool conflict) {
            if (!live()) return Promise<void>::Rejected(gone());
            if (!conflict) {
                Log(ELogType::Trace, Tagged("No conflicts on BC, searching save_data on Pelcor (skip)"));
                return Promise<void>::Resolved();
            }
            Log(ELogType::Info, Tagged("Identity already attached to another user on BC, check saves"));
            // The first attach has already used the token, so it is renewed before the search; the
            // rebind and old-profile calls below then read the renewed one.
            Promise<void> fresh = ops.freshToken ? ops.freshToken() : Promise<void>::Resolved();
            return fresh
                .Then([this, live, ops, gone] {
                    if (!live()) return Promise<std::optional<SaveDataDescription>>::Rejected(gone());
                    return ops.search(_id);
                })
                .Then([this, live, ops, gone](const std::optional<SaveDataDescription>& cloud) {
                    if (!live()) return Promise<void>::Rejected(gone());
                    if (!cloud) {
                        Log(ELogType::Info, Tagged(ops.cloudEmptyLine));
                        return ops.rebind(_id, _token);
                    }
                    Log(ELogType::Info, Tagged("Cloud save is not empty, show save resolve window"));
                    Promise<bool> choice = _backendManager.ShowSaveResolveWindow(*cloud, ops.channel);
                    if (ops.logResolveWindowFailure) {
                        // Logs and rejects again with the same error, so no choice is assumed and
                        // the final Catch still sees the failure.
                        choice = choice.Catch([this, live](const std::exception_ptr& error) -> Promise<bool> {
                            if (live()) {
                                Log(ELogType::Error, Tagged("Can't show SaveResolveWindow: " +
                                                            platform::promise::ErrorText(error)));
                            }
                            return Promise<bool>::Rejected(error);
                        });
                    }
                    // A copy, because the player's answer can come long after this callback and
                    // its reference have ended.
                    SaveDataDescription save = *cloud;
                    return choice.Then([this, live, ops, gone, save](bool cloudChosen) {
                        if (!live()) return Promise<void>::Rejected(gone());
                        // Used for the log lines only; any channel other than "facebook:BC" is
                        // reported as GooglePlay.
                        const std::string network = ops.channel == "facebook:BC" ? "Facebook" : "GooglePlay";
                        if (cloudChosen) {
                            Log(ELogType::Info, Tagged("Cloud save chosen, re-authenticate to old profile by " + network));
                            return ops.oldProfile(_id, _token, save);
                        }
                        Log(ELogType::Info, Tagged("Local save chosen, rebind " + network + " to current profile"));
                        return ops.rebind(_id, _token);
                    });
                });
        })
        .Then([this, live, ops, done] {
            if (live()) {
                Log(ELogType::Trace, Tagged("Attach result success"));
                // Set before complete runs, so that callback already sees the new state; done
                // resolves after both.
                _brainCloudAttached = true;
                ops.complete();
            }
            done.Resolve();
        })
        .Catch([this, live, ops, done](const std::exception_ptr& error) {
            if (live()) {
                Log(ops.attachLevel, Tagged("Attach failed. " + platform::promise::ErrorText(error)));
                _brainCloudAttached = false;
                if (ops.clearLoggedOnFailure) _isLogged = false;
                // complete runs after a failure as well, so it must not take being called as proof
                // of success; _brainCloudAttached tells the two apart.
                ops.complete();
            }
            done.Reject(error);
        });
    return done;
}

// Having nothing to detach counts as success, which lets a log-out go on to DeleteKeys. If the
// backend call fails, the flag stays true and the rejection goes to the caller.
Promise<void> GenericSocialSystem::DetachIdentity(const IdentityOperations& ops) {
    if (_id.empty()) {
        Log(ELogType::Trace, Tagged("Start detach, but userId is empty"));
        return Promise<void>::Resolved();
    }
    if (!_brainCloudAttached) {
        Log(ELogType::Trace, Tagged("Start detach, but not attached"));
        return Promise<void>::Resolved();
    }
    std::weak_ptr<bool> alive = _alive;
    return ops.detach(_id).Then([this, alive] {
        if (auto flag = alive.lock(); flag && *flag) _brainCloudAttached = false;
    });
}

Promise<void> GenericSocialSystem::UpdateUser() {
    const platform::social::GamesLocalUser* user = LocalUser();
    std::string name;
    if (_isEditor) {
        const char* login = std::getenv("USER");
        // getenv returns null when USER is not set, and a std::string must not be built from null.
        name = login != nullptr ? login : "";
    } else if (user != nullptr) {
        name = user->userName;
    }
    if (!_profileManager.IsCustomName()) return Promise<void>::Resolved();
    std::weak_ptr<bool> alive = _alive;
    return _profileManager.SetUsername(name).Then([this, alive, user] {
        auto flag = alive.lock();
        // Without a user the name has been sent but there is no picture to load. In a log-in this
        // rejection is only traced, and UpdateUser is the last step, so nothing is skipped by it.
        if (!flag || !*flag || user == nullptr) {
            return Promise<void>::Rejected(std::runtime_error("Error!! Avatar no load"));
        }
        // Created on first need and kept as a member, so that Dispose can stop a load under way.
        if (!_avatarLoader) _avatarLoader = std::make_unique<SocialSystemAvatarLoader>(_asyncManager, *user);
        return _avatarLoader->Load(10, 0.1f).Then([this, alive](const std::string& png) {
            if (auto live = alive.lock(); live && *live) _profileManager.SetAvatar(png);
        });
    });
}

// The keys are read once, at the call. E wins over C: with both down the log-in fails and no
// window opens. No id or token is set on any path.
Promise<void> GenericSocialSystem::SimulateLogin() {
    Log(ELogType::Debug, "[GenericSocialSystem] Simulate login");
    const SaveDataDescription cloud = SimulatedCloudSave();
    const bool failure = platform::engine::Input::GetKey(platform::engine::KeyCode::E);
    const bool conflict = platform::engine::Input::GetKey(platform::engine::KeyCode::C);
    Log(ELogType::Debug, std::string("[GenericSocialSystem] Simulate exception [") + (failure ? "True" : "False") +
                             "] or conflict [" + (conflict ? "True" : "False") + "] on login");
    if (failure) {
        _isLogged = false;
        _brainCloudAttached = false;
        return Promise<void>::Rejected(std::runtime_error("[GenericSocialSystem] Simulate reject"));
    }
    if (conflict) {
        std::weak_ptr<bool> alive = _alive;
        // The flags change only once the player has answered, and both answers end logged in and
        // attached; the choice affects just the log line.
        return _backendManager.ShowSaveResolveWindow(cloud, "simulate").Then([this, alive](bool cloudChosen) {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            Log(ELogType::Info, std::string("[GenericSocialSystem] ") + (cloudChosen ? "Cloud" : "Local") + " save chosen");
            _isLogged = true;
            _brainCloudAttached = true;
        });
    }
    _isLogged = true;
    _brainCloudAttached = true;
    return Promise<void>::Resolved();
}

Promise<void> GenericSocialSystem::SimulateLogout() {
    Log(ELogType::Debug, "[GenericSocialSystem] Simulate logout");
    const bool failure = platform::engine::Input::GetKey(platform::engine::KeyCode::E);
    Log(ELogType::Debug,
        std::string("[GenericSocialSystem] Simulate exception [") + (failure ? "True" : "False") + "] on logout");
    // A simulated failure leaves both flags as they were, unlike the failed log-in, which clears
    // them.
    if (failure) return Promise<void>::Rejected(std::runtime_error("[GenericSocialSystem] Simulate reject"));
    _isLogged = false;
    _brainCloudAttached = false;
    return Promise<void>::Resolved();
}

}  // namespace online

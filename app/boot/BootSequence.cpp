/*
 * Takes the boot through sign-in, the local rewrite and the cloud check, with _phase saying which
 * answer is awaited. Sign-in leads to AfterSignIn, which either ends the boot or starts the
 * promise chain of Choose, Apply and Finish; _chosen carries the picked entity from one step to
 * the next. Tick measures both waits and moves on when an answer takes too long. Callbacks hold
 * the _alive token weakly and do nothing once it is false or gone, so a late answer cannot act on
 * a sequence that has moved on or been destroyed.
 */
#include "app/boot/BootSequence.h"

#include "app/boot/BootSaveMigration.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/BrainCloudUserEntityExtensions.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Routines.h"
#include "core/logging/LogSystem.h"
#include "save/PrefsSaveManager.h"

#include <exception>
#include <string>
#include <utility>

namespace app {
namespace {
using Log = core::LogSystem;
using platform::promise::Promise;
using online::BrainCloudInitializer;

std::string UserId() {
    const auto& description = BrainCloudInitializer::AuthDescription;
    return description ? description->userDescription.id : std::string();
}

// The sign-in routine, then the sequence if it is still waiting for it.
platform::routines::Routine SignIn(std::weak_ptr<bool> alive, std::function<void()> then) {
    // The parameters are taken by value so that they live in the coroutine frame; references to
    // the caller's objects would dangle once the routine is suspended and Start has returned.
    platform::routines::Routine authenticate = BrainCloudInitializer::Authenticate();
    co_await std::move(authenticate);
    auto token = alive.lock();
    if (token && *token) then();
}

using platform::promise::ErrorText;
}  // namespace

BootSequence::BootSequence(platform::storage::PreferenceStore& prefs, Settings settings)
    : _prefs(prefs), _settings(settings) {}

// A callback that has locked the token keeps it alive past the sequence, so expiry alone is not
// enough and the flag has to say that it is over.
BootSequence::~BootSequence() { *_alive = false; }

void BootSequence::Start(platform::engine::Behaviour& runner) {
    // The phase never returns to Idle, so a second Start does nothing.
    if (_phase != Phase::Idle) return;
    // Set before the routine is started, because the callback goes on only in SigningIn and a
    // sign-in that ends at once would otherwise be ignored.
    _phase = Phase::SigningIn;
    _waited = 0.0f;
    std::function<void()> then = [this] {
        if (_phase == Phase::SigningIn) AfterSignIn();
    };
    platform::routines::StartRoutine(runner, SignIn(_alive, std::move(then)));
}

void BootSequence::Tick(float unscaledDeltaTime) {
    if (_phase != Phase::SigningIn && _phase != Phase::Cloud) return;
    _waited += unscaledDeltaTime;
    if (_waited < _settings.NetworkTimeoutSeconds) return;
    // Whatever answers later belongs to an attempt we gave up on.
    *_alive = false;
    _alive = std::make_shared<bool>(true);
    if (_phase == Phase::SigningIn) {
        Log::Warning("[Initialize] Sign-in did not answer in time, the local save stays in use");
        // Makes AfterSignIn stop after the local rewrite, so a sign-in that timed out does not
        // lead to the cloud chain.
        BrainCloudInitializer::IsAuthenticated = false;
        AfterSignIn();
    } else {
        Log::Warning("[Initialize] Cloud save check did not answer in time, the local save stays in use");
        Finish();
    }
}

void BootSequence::AfterSignIn() {
    Log::Debug("[Initialize] Check local save storage");
    _localProfile = BootSaveMigration::ReadLocalProfile(_prefs);
    if (_localProfile) {
        try {
            // A rewrite that throws is only logged: _localProfile stays set and the boot goes on
            // with the profile in memory.
            BootSaveMigration::RewriteLocalSave(_prefs, *_localProfile);
        } catch (const std::exception& error) {
            Log::LogStatic(core::ELogType::Exception, std::string("[Initialize] ") + error.what());
        }
    }
    // Holds for the early return below; the cloud path takes it back within this same call and
    // leaves it to Finish.
    _ready = true;
    if (!BrainCloudInitializer::IsAuthenticated || BrainCloudInitializer::Wrapper.Get() == nullptr ||
        !BrainCloudInitializer::AuthDescription) {
        _phase = Phase::Done;
        return;
    }
    Log::Info("[Initialize] Authenticated, start search save_data for user: " + UserId());
    _ready = false;
    StartCloudChain();
}

void BootSequence::StartCloudChain() {
    _phase = Phase::Cloud;
    // The cloud check gets a full limit of its own, so with 10 seconds the two waits together can
    // last about 20.
    _waited = 0.0f;
    std::weak_ptr<bool> alive = _alive;
    auto live = [alive] {
        auto token = alive.lock();
        return token && *token;
    };
    online::BrainCloudUserEntityExtensions::SaveDataSearchPromise(*BrainCloudInitializer::Wrapper.Get())
        .Then([this, live](const std::vector<online::SaveDataDescription>& entities) -> Promise<void> {
            // A dropped answer still resolves, and the later steps check live() for themselves.
            if (!live()) return Promise<void>::Resolved();
            return Choose(entities);
        })
        .Then([this, live] {
            if (live()) Apply();
        })
        .Catch([live](std::exception_ptr error) {
            if (live()) Log::Trace(ErrorText(error));
        })
        .Then([this, live] {
            // Coming after Catch, this step also runs when an earlier one failed, so an error ends
            // the boot without waiting for the time-out.
            if (live()) Finish();
        });
}

// Picks the cloud entity to compare or, when there is none, uploads the local profile as the first
// one. The returned promise holds Apply back until the upload has answered; _chosen is empty then,
// so Apply replaces nothing.
Promise<void> BootSequence::Choose(const std::vector<online::SaveDataDescription>& entities) {
    _chosen.reset();
    if (entities.empty()) {
        Log::Info("[Initialize] Can't find save_data for user " + UserId());
        if (!_localProfile) {
            Log::Info("[Initialize] Local save data is empty, detected new user");
            return Promise<void>::Resolved();
        }
        Log::Info("[Initialize] Migrate with Local");
        _localProfile->SetMyTeamServerId(std::string());
        const std::string validated = BootSaveMigration::ValidateProfileJson(_localProfile->GetJson());
        std::weak_ptr<bool> alive = _alive;
        online::BackendClient* client = BrainCloudInitializer::Wrapper.Get();
        if (client == nullptr) return Promise<void>::Resolved();
        return online::BrainCloudUserEntityExtensions::SaveDataCreatePromise(*client, validated)
            .Then([alive](const std::string& id) {
                auto token = alive.lock();
                // The upload may answer after a time-out, so the token is checked here too. The
                // lambda captures no this, since it writes only to the shared AuthDescription.
                if (token && *token && BrainCloudInitializer::AuthDescription) {
                    BrainCloudInitializer::AuthDescription->saveEntityId = id;
                }
            });
    }
    if (entities.size() > 1) {
        Log::Info("[Initialize] Warning, multiple save_data detected [" + std::to_string(entities.size()) +
                   "]. User: " + UserId());
    }
    Log::Info("[Initialize] Accepted save_data: " + entities.front().id);
    BrainCloudInitializer::AuthDescription->saveEntityId = entities.front().id;
    _chosen = entities.front();
    return Promise<void>::Resolved();
}

void BootSequence::Apply() {
    if (!_settings.UpdateLocalSaveOnStartup) {
        Log::Warning(
            "[Initialize] Local save update on startup is switched off, but platform is not Editor. Force ON");
        _settings.UpdateLocalSaveOnStartup = true;
    }
    // An empty text or "{}" counts as no cloud save and leaves the local one in place.
    if (!_chosen || _chosen->save_data.empty() || _chosen->save_data == "{}") return;
    // Rejects text that is no profile before anything is replaced.
    BootSaveMigration::ValidateProfileJson(_chosen->save_data);
    auto cloud = save::PrefsSaveManager::LoadContainerFromString(_chosen->save_data);
    if (!cloud) return;
    const std::int32_t cloudLevel = cloud->GetCurrentLevel();
    const std::int32_t localLevel = _localProfile ? _localProfile->GetCurrentLevel() : 0;
    // The cloud has to be strictly ahead: local 5 against cloud 5 keeps the local save, 5 against
    // 6 replaces it, and force_use replaces it at any level. Without a local profile the local
    // level is 0, so a cloud save at level 0 is taken only with force_use.
    if (!_chosen->force_use && localLevel >= cloudLevel) {
        Log::Trace("[Initialize] Downloaded data is obsolete with progress " + std::to_string(localLevel));
        return;
    }
    if (_chosen->force_use) {
        Log::Info("[Initialize] ForceUse flag detected, replace local data");
    } else {
        Log::Info("[Initialize] CloudLevel > localLevel [" + std::to_string(cloudLevel) + ">" +
                   std::to_string(localLevel) + "], replace local data");
    }
    if (BrainCloudInitializer::AuthDescription) BrainCloudInitializer::AuthDescription->userDescription.last_level = cloudLevel;
    // A store that cannot be written (locked, full) must not pass for a
    // traced network failure: the player would lose the cloud progress unseen.
    try {
        BootSaveMigration::RewriteLocalSave(_prefs, *cloud);
    } catch (const std::exception& error) {
        Log::Error(std::string("[Initialize] The cloud save could not be stored, the local save stays: ") +
                   error.what());
        return;
    }
    // Reached only after the rewrite succeeded, so LocalProfile() never shows a cloud save that
    // failed to be stored. The old profile is freed here, and pointers to it end with it.
    _localProfile = std::move(cloud);
}

void BootSequence::Finish() {
    _ready = true;
    _phase = Phase::Done;
}

}  // namespace app

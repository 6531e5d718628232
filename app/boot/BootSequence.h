#pragma once
// The sign-in and save reconciliation of the boot, before any container
// exists. The boot component owns one per run.
//
// Protocol: Start runs BrainCloudInitializer's sign-in routine on the given
// runner (the boot component), then reads the
// local save, rewrites it in the current layout, and, when signed in,
// reconciles it with the cloud entities "save_data"; IsReady turns true when
// that has ended. The owner calls Tick once per frame with the unscaled frame
// time: a sign-in or cloud chain that has not answered within
// NetworkTimeoutSeconds counts as failed (the local save stays in use) and
// its late answer is dropped. Destroying the sequence drops pending answers.

#include "online/backend/records/SaveDataDescription.h"
#include "platform/promise/Promise.h"
#include "platform/storage/PreferenceStore.h"
#include "save/PrefsTextSaveStorage.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::engine {
class Behaviour;
}

namespace app {

class BootSequence {
public:
    struct Settings {
        // Whether a newer cloud save may replace the local one.
        bool UpdateLocalSaveOnStartup = true;
        float NetworkTimeoutSeconds = 10.0f;
    };

    BootSequence(platform::storage::PreferenceStore& prefs, Settings settings);
    ~BootSequence();
    BootSequence(const BootSequence&) = delete;
    BootSequence& operator=(const BootSequence&) = delete;

    void Start(platform::engine::Behaviour& runner);
    void Tick(float unscaledDeltaTime);
    bool IsReady() const { return _ready; }

    // The profile in use after the boot (nullptr: none).
    save::PrefsTextSaveStorage* LocalProfile() const { return _localProfile.get(); }
    bool UpdateLocalSaveOnStartup() const { return _settings.UpdateLocalSaveOnStartup; }

private:
    enum class Phase { Idle, SigningIn, Cloud, Done };

    void AfterSignIn();
    void StartCloudChain();
    platform::promise::Promise<void> Choose(const std::vector<online::SaveDataDescription>& entities);
    void Apply();
    void Finish();

    platform::storage::PreferenceStore& _prefs;
    Settings _settings;
    Phase _phase = Phase::Idle;
    float _waited = 0.0f;
    bool _ready = false;
    std::unique_ptr<save::PrefsTextSaveStorage> _localProfile;
    std::optional<online::SaveDataDescription> _chosen;
    // Answers check it before touching the sequence; cleared on time-out and
    // destruction.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace app

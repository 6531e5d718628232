#pragma once
// The boot scene's component: runs once per app start, before any container.
//
// Awake: the loading screen (BootLoadingScreen); the object is kept across
// the switch to the first scene, because it hosts the prefetch download, and
// destroys itself when its start routine ends.
// Start routine, in this order: prefetch "ab.json" from the content server
// (<UrlGcdnPackServer><version>/<S3CommonDirectory>/ab.json, in parallel);
// the sign-in and save reconciliation (BootSequence, through
// BrainCloudInitializer's backend client; without one the sign-in fails and
// the local save stays); load SceneName with the progress bar; wait for the prefetch.
//
// Designer fields besides BootLoadingScreen's: "PackManagerInstaller" and
// "VersionManagerInstaller" (installer asset names read for the content
// server address and the version text; an unreadable asset skips the
// prefetch, logged), "_updateLocalSaveOnStartup" (true) and
// "_networkTimeoutSeconds" (10: how long the sign-in and the cloud check may
// take before the local save is used as it is).

#include "app/boot/BootLoadingScreen.h"
#include "platform/routines/Routine.h"

#include <memory>
#include <string>

namespace online {
struct UrlSettings;
}
namespace platform::storage {
class PreferenceStore;
}

namespace app {

class BootSequence;

class Initialize final : public BootLoadingScreen {
public:
    std::string PackManagerInstaller = "PackManagerInstaller";
    std::string VersionManagerInstaller = "VersionManagerInstaller";
    bool _updateLocalSaveOnStartup = true;
    float _networkTimeoutSeconds = 10.0f;

    Initialize();
    Initialize(const Initialize& other);
    ~Initialize() override;

    void ReadFields(const nlohmann::json& fields) override;

    // The A/B override file's address on the content server.
    static std::string AbFileAddress(const online::UrlSettings& urls, const std::string& version);

    bool IsPrefetchDone() const { return _prefetchDone; }

    // Nothing starts it; it asks no permission.
    platform::routines::Routine CheckIDFA();

protected:
    void Awake() override;
    void Start() override;

private:
    platform::routines::Routine Run();
    void StartPrefetch();

    std::unique_ptr<platform::storage::PreferenceStore> _prefs;
    std::unique_ptr<BootSequence> _boot;
    bool _prefetchDone = false;
};

}  // namespace app

#pragma once
// One player's A/B tests on a test profile: the headless host (whose device
// identifier each test sets), a ProfileSaveManager's profile, a container
// whose bus carries the signals the tests' effects fire, and the manager,
// made by Start with the tests and rules a case defines. The host log is
// recorded; "ab.json" is whatever a case stores in the prefetcher.

#include "core/runtime/GameVersion.h"
#include "core/web/FilePrefetcher.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/abtests/ABTestManager.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace abtest_test {

inline constexpr const char* kVersion = "1.0.0.1";

class ABTestWorld : public test_support::HostFixture {
protected:
    ABTestWorld() {
        core::FilePrefetcher::Reset();
        host().Application().deviceUniqueIdentifier = "0123";
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.DeclareSignal<online::ABTestSettingsChangedSignal>();
        container.DeclareSignal<online::LevelGroupChangedSignal>();
        container.DeclareSignal<save::SaveReloadSignal>();
        container.Build();
        _changed = container.Bus().Subscribe<online::ABTestSettingsChangedSignal>([this] { ++settingsChanged; });
        _group = container.Bus().Subscribe<online::LevelGroupChangedSignal>([this] { ++groupChanged; });
    }
    ~ABTestWorld() override {
        manager.reset();
        core::FilePrefetcher::Reset();
    }

    online::ABTestManager& Start(online::ABTestList tests = {}, online::ABCTestList abcTests = {},
                                 online::MultipleTestList multipleTests = {}, online::MigrationRules rules = {},
                                 std::string version = kVersion) {
        manager.reset();
        manager = std::make_unique<online::ABTestManager>(saves, core::GameVersion{std::move(version)},
                                                          container.Bus(), std::move(tests), std::move(abcTests),
                                                          std::move(multipleTests), container, nullptr,
                                                          std::move(rules));
        return *manager;
    }

    save::ISaveStorage& Profile() { return saves.profile; }
    // Whether a host log line holds every text.
    bool Logged(std::initializer_list<std::string_view> texts) const {
        for (const auto& entry : log->entries) {
            bool all = true;
            for (std::string_view text : texts) all = all && entry.message.find(text) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::string AllLogs() const {
        std::string all;
        for (const auto& entry : log->entries) all += entry.message + "\n";
        return all;
    }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope{log};
    test_support::ProfileSaveManager saves;
    platform::di::DiContainer container;
    std::unique_ptr<online::ABTestManager> manager;
    int settingsChanged = 0;
    int groupChanged = 0;

private:
    platform::signals::SubscriptionToken _changed;
    platform::signals::SubscriptionToken _group;
};

}  // namespace abtest_test

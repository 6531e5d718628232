#pragma once
// The real A/B test manager on a test profile, for suites whose code reads a
// running test: SetRunningTest writes a two-option test into the profile as a
// start pass of this version leaves it, and the manager's start pass restores
// it from there. No test is defined, so nothing else ever starts. Bind
// Manager() where the code under test injects the manager; its own small
// container carries what the tests' effects reach.

#include "core/runtime/GameVersion.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/abtests/ABTestGeneric.h"
#include "online/remote/abtests/ABTestManager.h"
#include "online/remote/abtests/ABTestSaveTypes.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <memory>
#include <string>
#include <vector>

namespace test_support {

class RunningABTests {
public:
    static constexpr const char* kVersion = "1.0.0.1";

    explicit RunningABTests(save::ISaveManager& saves) : _saves(saves) {
        _container.Bind<save::ISaveManager>().FromInstance(saves);
        _container.DeclareSignal<online::ABTestSettingsChangedSignal>();
        _container.DeclareSignal<online::LevelGroupChangedSignal>();
        _container.Build();
        if (save::ISaveStorage* profile = saves.GetActiveStorage()) profile->SetLatestABVersion(std::string(kVersion));
        _manager = std::make_unique<online::ABTestManager>(saves, core::GameVersion{kVersion}, _container.Bus(),
                                                           online::ABTestList{}, online::ABCTestList{},
                                                           online::MultipleTestList{}, _container, nullptr,
                                                           online::MigrationRules{});
    }

    online::ABTestManager& Manager() { return *_manager; }

    // The two-option test `id` runs with that option (replacing one of that id).
    void SetRunningTest(online::ABTests id, bool enabled) {
        save::ISaveStorage& profile = *_saves.GetActiveStorage();
        std::vector<std::shared_ptr<online::IABTest>> tests = profile.GetRunningABTests<online::IABTest>();
        std::erase_if(tests, [id](const auto& test) { return test->CompareId(online::ABTestName(id)); });
        auto test = std::make_shared<online::ABTestGeneric>(id, 0);
        test->Enabled = enabled;
        tests.push_back(test);
        profile.SetRunningABTests<online::IABTest>(tests);
        profile.SetLatestABVersion(std::string(kVersion));
        _manager->Run();
    }

private:
    save::ISaveManager& _saves;
    platform::di::DiContainer _container;
    std::unique_ptr<online::ABTestManager> _manager;
};

}  // namespace test_support

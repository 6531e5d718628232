#pragma once
// The game's experiments: assigns the player to an option of each defined
// test from a number derived from the device, keeps the running tests in the
// profile ("running_ab_tests", "running_abc_tests", "running_multiple_tests",
// "ab_version") and answers which option of a test runs.
//
// Protocol (main thread): one project-wide instance, made at once by
// ABTestManagerInstaller. The constructor computes the device value, reads
// the prefetched "ab.json" overrides, runs the start pass (Run) and the
// migration pass (MigrateTests), so the running tests are known before any
// component that injects the manager uses them. SaveReloadSignal runs the
// start pass again on the new profile; Dispose unsubscribes.
//
// The start pass restores the running tests (repairing what a replaced
// profile may hold: a multiple-option test without 1 to 100 options is
// dropped, an option outside its list is chosen again by the test's
// distribution; both logged), drops the retired tests, and only when the
// game version differs from "ab_version" starts the defined tests that are
// not running yet (new players, current level 0, get every test; returning
// players only those allowing old users). A running test is never started
// again: its option holds until a developer toggle or a migration rule
// changes it. ABTestSettingsChangedSignal follows every pass and toggle.
//
// The running test objects are shared with the query callers, who only read
// them. The device identifier is never logged.

#include "core/runtime/GameVersion.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/abtests/IABCTest.h"
#include "online/remote/abtests/IABTest.h"
#include "online/remote/abtests/IMultipleTest.h"
#include "online/remote/abtests/MigrationRule.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/json/JsonFwd.h"
#include "platform/signals/SubscriptionToken.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {
class AnalyticsUserProperties;
}
namespace core {
class LogSystem;
}
namespace platform::di {
class DiContainer;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}

namespace online {

using ABTestList = std::vector<std::shared_ptr<IABTest>>;
using ABCTestList = std::vector<std::shared_ptr<IABCTest>>;
using MultipleTestList = std::vector<std::shared_ptr<IMultipleTest>>;

class ABTestManager final : public IABTestManager, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IABTestManager, platform::di::IDisposable>;
    using Inject = platform::di::Inject<save::ISaveManager&, core::GameVersion, platform::signals::SignalBus&,
                                        ABTestList, ABCTestList, MultipleTestList, platform::di::DiContainer&,
                                        core::LogSystem*, MigrationRules>;

    // The prime table the tests' DistributionId indexes.
    static constexpr std::array<std::int32_t, 15> _primeNumbers{3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53};
    static constexpr std::string_view kOverrideFileId = "ab.json";

    ABTestManager(save::ISaveManager& saveManager, core::GameVersion gameVersion,
                  platform::signals::SignalBus& signalBus, ABTestList currentTests, ABCTestList currentAbcTests,
                  MultipleTestList currentMultipleTests, platform::di::DiContainer& container,
                  core::LogSystem* logSystem, MigrationRules migrationRules);
    ~ABTestManager() override;
    ABTestManager(const ABTestManager&) = delete;
    ABTestManager& operator=(const ABTestManager&) = delete;

    void Dispose() override;

    // ---- queries (identifiers compared as CompareId does) ----
    std::shared_ptr<const IABTest> GetRunningTest(std::string_view testId) const override;
    std::shared_ptr<const IABCTest> GetRunningAbcTest(std::string_view testId) const;
    std::shared_ptr<const IMultipleTest> GetRunningMultipleTest(std::string_view testId) const override;
    bool IsABTestRunning(std::string_view testId) const { return FindRunning(_runningTests, testId) != nullptr; }
    bool IsABCTestRunning(std::string_view testId) const { return FindRunning(_runningAbcTests, testId) != nullptr; }
    bool IsMultipleTestRunning(std::string_view testId) const {
        return FindRunning(_runningMultipleTests, testId) != nullptr;
    }
    std::span<const std::shared_ptr<IABTest>> GetRunningTests() const { return _runningTests; }
    std::span<const std::shared_ptr<IABCTest>> GetRunningABCTests() const { return _runningAbcTests; }
    std::span<const std::shared_ptr<IMultipleTest>> GetRunningMultipleTests() const { return _runningMultipleTests; }
    // The defined two-option tests, then the running ones, one per GetId (the first wins).
    std::vector<std::shared_ptr<IABTest>> GetAllTests() const;
    // "(" + the running options (two-option, A/B/C, multiple; each in running
    // order) joined by "," + ")"; empty when nothing runs.
    std::string GetSupportUrlVersionString() const override;
    // "ab_test_" + the lower-cased GetId of every running test = its option.
    void InitUserProperties(analytics::AnalyticsUserProperties& userProperties) const;

    // ---- starting and distributing ----
    void RunTest(const std::shared_ptr<IABTest>& test, int percent);
    void RunABCTest(const std::shared_ptr<IABCTest>& test);
    void RunMultipleTest(const std::shared_ptr<IMultipleTest>& test);
    void RunMultipleTestWithChance(const std::shared_ptr<IMultipleTest>& test);
    // The bucket 0..99 of a DistributionId; NotImplementedException for one
    // outside the prime table.
    int GetBucket(int setNumber) const;
    bool GetSetDistribution(int setNumber, int percent) const;
    int GetABCDistribution(int setNumber, const std::vector<float>* chances) const;
    // setCount 1 to 100 (std::invalid_argument otherwise); with chances the
    // first cut point above the bucket, never past the last option.
    int GetMultipleDistribution(int setNumber, int setCount, std::optional<std::span<const float>> chances) const;

    void Run() override;
    void MigrateTests();
    void Save();

    // ---- developer toggles ----
    void ToggleTest(std::string_view testId, bool flag);
    void ToggleTest(ABTests testId, bool flag);
    void ToggleTest(std::string_view testId);
    void ToggleTest(ABTests testId);
    void ToggleABCTest(std::string_view testId);
    void ToggleABCTest(std::string_view testId, int optionIndex);
    void ToggleMultipleTest(std::string_view testId);
    void ToggleMultipleTest(std::string_view testId, int optionIndex);

    std::int64_t GetDeviceValue() const { return _deviceValue; }
    // The sum over the text's UTF-16 units c of (c - 46) * (c - 48), in
    // wrapping 32-bit arithmetic.
    static std::int32_t CharacterSum(std::string_view identifier);
    // The device value of an identifier: its character sum, else (for an
    // empty identifier or a sum of 0) that of a new GUID, else a random
    // integer from 1000 to 9999.
    static std::int64_t ComputeDeviceValue(std::string_view identifier);

private:
    template <class T>
    static std::shared_ptr<T> FindRunning(const std::vector<std::shared_ptr<T>>& tests, std::string_view testId) {
        for (const auto& test : tests) {
            if (test->CompareId(testId)) return test;
        }
        return nullptr;
    }

    static void CheckSetNumber(int setNumber);
    void Restore(save::ISaveStorage& profile);
    void StartDefinedTests(save::ISaveStorage& profile);
    int OverriddenPercent(const IABTest& test) const;
    void StartTwoOptionTest(const std::shared_ptr<IABTest>& test, save::ISaveStorage& profile);
    void SaveAndAnnounce();
    // A defined test of that identifier starts enabled (percent 100) and the
    // change is announced; nothing without one.
    void StartDefinedEnabled(std::string_view testId);
    // Info lines as the start pass writes them; LogError adds the tag.
    void Log(std::string_view line) const;
    void LogError(std::string_view line) const;

    platform::di::DiContainer& _container;
    ABCTestList _currentAbcTests;
    MultipleTestList _currentMultipleTests;
    ABTestList _currentTests;
    std::int64_t _deviceValue = 0;
    core::GameVersion _gameVersion;
    std::unique_ptr<platform::json::Json> _jsonConfig;
    core::LogSystem* _logSystem;
    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    ABCTestList _runningAbcTests;
    MultipleTestList _runningMultipleTests;
    ABTestList _runningTests;
    MigrationRules _migrationRules;
    platform::signals::SubscriptionToken _reloaded;
};

}  // namespace online

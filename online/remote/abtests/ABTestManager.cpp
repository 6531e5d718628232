/*
 * Decides which option of each A/B test this player gets, keeps the choices in the profile and
 * signals when they change. A number derived from the device identifier and a prime picked by the
 * test's distribution give a bucket from 0 to 99, which percentages or cut points turn into an
 * option. Run restores the saved tests, drops retired ones and, when the game version has changed,
 * starts the defined ones; the constructor then applies the migration rules. The three running
 * lists are the shared state: the start methods add to them and Save writes them to the profile.
 */
#include "online/remote/abtests/ABTestManager.h"

#include "analytics/AnalyticsUserProperties.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/Exceptions.h"
#include "core/web/FilePrefetcher.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/abtests/ABTestFilters.h"
#include "online/remote/abtests/ABTestGeneric.h"
#include "online/remote/abtests/ABTestSaveTypes.h"
#include "online/remote/abtests/MultipleTestGeneric.h"
#include "online/remote/abtests/OptionListTests.h"
#include "platform/engine/host/Application.h"
#include "platform/json/Json.h"
#include "platform/os/Guid.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "save/codecs/CodecExceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace online {

namespace {

constexpr std::string_view kTag = "[ABTestManager] ";

// Calls `unit` with each UTF-16 code unit of UTF-8 text; a byte that starts
// no well-formed sequence counts as U+FFFD.
template <class F>
void ForEachUtf16Unit(std::string_view text, F&& unit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length 0 marks a byte that cannot lead a sequence, such as a stray continuation byte.
        std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        std::uint32_t codePoint = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                wellFormed = false;
            } else {
                codePoint = (codePoint << 6) | (next & 0x3Fu);
            }
        }
        // Only the lead byte is skipped on a bad sequence, so what follows is read again on its
        // own: 0xC3 followed by 'A' gives U+FFFD and then 'A'.
        if (!wellFormed) {
            codePoint = 0xFFFD;
            length = 1;
        }
        i += length;
        if (codePoint >= 0x10000) {
            // Code points past 0xFFFF become a surrogate pair: U+1F600 leaves 0xF600, which gives
            // 0xD83D and 0xDE00.
            codePoint -= 0x10000;
            unit(static_cast<std::uint16_t>(0xD800 + (codePoint >> 10)));
            unit(static_cast<std::uint16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            unit(static_cast<std::uint16_t>(codePoint));
        }
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so a prefix is not equal. Only ASCII letters
    // are folded.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

template <class T, class V>
bool Contains(const std::vector<T>& values, const V& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The retired tests dropped from the restored lists at every start pass.
template <class T>
void DropRetired(std::vector<std::shared_ptr<T>>& tests, std::initializer_list<ABTests> retired) {
    // Dereferences each entry, so it must run after Restore has removed the null ones.
    std::erase_if(tests, [&](const std::shared_ptr<T>& test) {
        return std::any_of(retired.begin(), retired.end(),
                           [&](ABTests id) { return test->CompareId(ABTestName(id)); });
    });
}

}  // namespace

ABTestManager::ABTestManager(save::ISaveManager& saveManager, core::GameVersion gameVersion,
                             platform::signals::SignalBus& signalBus, ABTestList currentTests,
                             ABCTestList currentAbcTests, MultipleTestList currentMultipleTests,
                             platform::di::DiContainer& container, core::LogSystem* logSystem,
                             MigrationRules migrationRules)
    : _container(container),
      _currentAbcTests(std::move(currentAbcTests)),
      _currentMultipleTests(std::move(currentMultipleTests)),
      _currentTests(std::move(currentTests)),
      _gameVersion(std::move(gameVersion)),
      _logSystem(logSystem),
      _saveManager(saveManager),
      _signalBus(signalBus),
      _migrationRules(std::move(migrationRules)) {
    // Every bucket depends on this value, so it is set before Run chooses any option.
    _deviceValue = ComputeDeviceValue(platform::engine::Application::deviceUniqueIdentifier());
    // Later loops dereference the entries without a check, so null ones are removed first.
    std::erase(_currentTests, nullptr);
    std::erase(_currentAbcTests, nullptr);
    std::erase(_migrationRules, nullptr);
    std::erase_if(_currentMultipleTests, [this](const std::shared_ptr<IMultipleTest>& test) {
        if (test == nullptr) return true;
        const int count = test->GetOptionCount();
        // GetMultipleDistribution throws outside this range, so one badly defined test would
        // otherwise stop the whole start pass.
        if (count >= 1 && count <= MultipleTestGeneric::kMaxOptions) return false;
        LogError("Multiple test " + test->GetId() + " has " + std::to_string(count) +
                 " options (1 to 100 are possible): it is not defined");
        return true;
    });
    // Has to come before Run, because OverriddenPercent reads the overrides while tests start.
    // Text that does not parse leaves _jsonConfig null, and each test keeps its own chance.
    if (core::FilePrefetcher::IsPreFetched(kOverrideFileId)) {
        if (auto parsed = platform::json::TryParse(core::FilePrefetcher::GetPreFetched(kOverrideFileId))) {
            _jsonConfig = std::make_unique<platform::json::Json>(std::move(*parsed));
        } else {
            Log(std::string(kTag) + "ab.json is not JSON: its overrides are ignored");
        }
    }
    // A reloaded save can hold other running tests, so the pass is repeated for it. The handler
    // captures this, so the subscription must not outlive the manager.
    if (_signalBus.IsDeclared<save::SaveReloadSignal>()) {
        _reloaded = _signalBus.Subscribe<save::SaveReloadSignal>([this] { Run(); });
    }
    // Migration works on the running lists, so it comes after Run has filled them. A save reload
    // repeats Run alone.
    Run();
    MigrateTests();
}

ABTestManager::~ABTestManager() = default;

void ABTestManager::Dispose() { _reloaded = {}; }

// ---- queries ----

std::shared_ptr<const IABTest> ABTestManager::GetRunningTest(std::string_view testId) const {
    return FindRunning(_runningTests, testId);
}

std::shared_ptr<const IABCTest> ABTestManager::GetRunningAbcTest(std::string_view testId) const {
    return FindRunning(_runningAbcTests, testId);
}

std::shared_ptr<const IMultipleTest> ABTestManager::GetRunningMultipleTest(std::string_view testId) const {
    return FindRunning(_runningMultipleTests, testId);
}

std::vector<std::shared_ptr<IABTest>> ABTestManager::GetAllTests() const {
    std::vector<std::shared_ptr<IABTest>> all;
    std::set<std::string> ids;
    // Defined tests come first, so for a test that is both defined and running the defined object
    // is returned. After a restore that can be a different object from the running one, with a
    // different selected option.
    for (const auto* list : {&_currentTests, &_runningTests}) {
        for (const auto& test : *list) {
            if (ids.insert(test->GetId()).second) all.push_back(test);
        }
    }
    return all;
}

std::string ABTestManager::GetSupportUrlVersionString() const {
    std::string options;
    const auto add = [&options](const std::string& option) {
        if (!options.empty()) options += ',';
        options += option;
    };
    for (const auto& test : _runningTests) add(test->GetOptionValue());
    for (const auto& test : _runningAbcTests) add(test->GetOptionValue());
    for (const auto& test : _runningMultipleTests) add(test->GetOptionValue());
    // Looks at the lists and not at the text: one running test with an empty option text still
    // gives "()", while no running test gives an empty string. An enabled test and one on option B
    // give "(ENABLED,B)" with the default texts.
    if (_runningTests.empty() && _runningAbcTests.empty() && _runningMultipleTests.empty()) return {};
    return "(" + options + ")";
}

void ABTestManager::InitUserProperties(analytics::AnalyticsUserProperties& userProperties) const {
    for (const auto& test : _runningTests) userProperties.Set("ab_test_" + Lower(test->GetId()), test->GetOptionValue());
    for (const auto& test : _runningAbcTests) {
        userProperties.Set("ab_test_" + Lower(test->GetId()), test->GetOptionValue());
    }
    for (const auto& test : _runningMultipleTests) {
        userProperties.Set("ab_test_" + Lower(test->GetId()), test->GetOptionValue());
    }
}

// ---- the device value and the distributions ----

std::int32_t ABTestManager::CharacterSum(std::string_view identifier) {
    std::uint32_t sum = 0;
    ForEachUtf16Unit(identifier, [&sum](std::uint16_t c) {
        const std::int32_t unit = c;
        // The factors are 0 for '.' and '0', so those characters add nothing. "12" gives 3*1 + 4*2
        // = 11. '/' lies between them and gives 1*(-1) = -1. The unsigned type makes a long text
        // wrap around instead of overflowing a signed sum, and the cast at the end can make the
        // result negative.
        sum += static_cast<std::uint32_t>(unit - 46) * static_cast<std::uint32_t>(unit - 48);
    });
    return static_cast<std::int32_t>(sum);
}

std::int64_t ABTestManager::ComputeDeviceValue(std::string_view identifier) {
    // Without an identifier the value comes from a new GUID, so it can differ at each
    // construction. Tests already saved keep their option, because Run restores them and does not
    // choose again.
    std::int32_t sum = identifier.empty() ? CharacterSum(platform::os::NewGuid()) : CharacterSum(identifier);
    // Zero would make every remainder in GetBucket 0 and put all tests into bucket 0, so another
    // GUID is tried and then a random number.
    if (sum == 0) sum = CharacterSum(platform::os::NewGuid());
    if (sum == 0) sum = platform::random::GlobalRandom::Get().Range(1000, 10000);
    return sum;
}

void ABTestManager::CheckSetNumber(int setNumber) {
    // Guards the index into the prime table; the distribution methods call it before they read an
    // entry.
    if (setNumber < 0 || setNumber >= static_cast<int>(_primeNumbers.size())) {
        throw core::NotImplementedException("No prime number for the distribution " + std::to_string(setNumber));
    }
}

int ABTestManager::GetBucket(int setNumber) const {
    CheckSetNumber(setNumber);
    const std::int64_t prime = _primeNumbers[static_cast<std::size_t>(setNumber)];
    // Remainders from 0 up, so a device value below 0 (an identifier with '/'
    // or a wrapped sum) still gives a bucket from 0 to 99.
    std::int64_t value = _deviceValue % prime;
    if (value < 0) value += prime;
    // Multiplies until the value leaves 1 to 99, which spreads small remainders. Device value 11
    // with prime 7 leaves 4, then 28, then 196; (196 + 11) % 100 is bucket 7. A remainder of 0
    // skips the loop and leaves the last two digits of the device value. The step limit bounds the
    // loop for any table entry.
    for (int step = 0; step < 100 && value >= 1 && value <= 99; ++step) value *= prime;
    std::int64_t bucket = (value + _deviceValue) % 100;
    // The device value can be negative and outweigh the product, so the remainder is moved back
    // into 0 to 99.
    if (bucket < 0) bucket += 100;
    return static_cast<int>(bucket);
}

bool ABTestManager::GetSetDistribution(int setNumber, int percent) const {
    // Checked even for 0 and 100 percent, so a wrong distribution fails whatever the percentage.
    // With 50 percent, bucket 49 is enabled and bucket 50 is not.
    CheckSetNumber(setNumber);
    if (percent == 0) return false;
    if (percent == 100) return true;
    return GetBucket(setNumber) < percent;
}

int ABTestManager::GetABCDistribution(int setNumber, const std::vector<float>* chances) const {
    const float bucket = static_cast<float>(GetBucket(setNumber));
    // The numbers are cut points, not shares. With fewer than two of them 34 and 66 apply: bucket
    // 65 then gives option 1, while the cut points 34 and 64 give option 2.
    const bool given = chances != nullptr && chances->size() >= 2;
    const float first = given ? (*chances)[0] : 34.0f;
    const float second = given ? (*chances)[1] : 66.0f;
    if (bucket < first) return 0;
    if (bucket < second) return 1;
    return 2;
}

int ABTestManager::GetMultipleDistribution(int setNumber, int setCount,
                                           std::optional<std::span<const float>> chances) const {
    if (setCount < 1 || setCount > MultipleTestGeneric::kMaxOptions) {
        throw std::invalid_argument("A multiple test has 1 to 100 options, not " + std::to_string(setCount));
    }
    const int bucket = GetBucket(setNumber);
    if (chances) {
        // The first cut point above the bucket wins. With 20, 50 and 100, bucket 19 gives option 0
        // and bucket 50 gives option 2. If none lies above the bucket, or the list is empty,
        // option 0 is returned.
        for (std::size_t i = 0; i < chances->size(); ++i) {
            // Cut points past the last option give the last option.
            if ((*chances)[i] > static_cast<float>(bucket)) return std::min(static_cast<int>(i), setCount - 1);
        }
        return 0;
    }
    // The check on setCount keeps the step at 1 or more, so the division below is valid, and 100
    // still fits into int8_t. Three options give a step of 33; bucket 99 then gives index 3, which
    // is held to 2. The last option therefore takes the leftover buckets, here 66 to 99.
    const auto step = static_cast<std::int8_t>(100 / setCount);
    const auto index = static_cast<std::int8_t>(bucket / step);
    return index >= setCount ? setCount - 1 : index;
}

// ---- starting tests ----

void ABTestManager::RunTest(const std::shared_ptr<IABTest>& test, int percent) {
    // The option is chosen before OnStart so that the start handler sees it. The test joins the
    // running list only afterwards, so a handler that asks the manager does not find it there yet.
    // If the distribution throws, nothing has been added or saved.
    test->Toggle(GetSetDistribution(test->GetDistributionId(), percent), _container);
    test->OnStart(_container, *this);
    _runningTests.push_back(test);
    Log("Start AB test " + test->GetId() + " with coverage " + std::to_string(percent) +
        "%, selected option: " + test->GetOptionValue());
    Save();
}

void ABTestManager::RunABCTest(const std::shared_ptr<IABCTest>& test) {
    test->Toggle(GetABCDistribution(test->GetDistributionId(), &test->GetChances()), _container);
    test->OnStart(_container, *this);
    _runningAbcTests.push_back(test);
    Log("Start ABC test " + test->GetId() + " with selected option: " + test->GetOptionValue());
    Save();
}

void ABTestManager::RunMultipleTest(const std::shared_ptr<IMultipleTest>& test) {
    // Passing no cut points gives even shares, whatever the test's own chances say;
    // RunMultipleTestWithChance is the one that uses them.
    test->Toggle(GetMultipleDistribution(test->GetDistributionId(), test->GetOptionCount(), std::nullopt), _container);
    test->OnStart(_container, *this);
    _runningMultipleTests.push_back(test);
    Log("Start Multiple test " + test->GetId() + " with selected option: " + test->GetOptionValue());
    Save();
}

void ABTestManager::RunMultipleTestWithChance(const std::shared_ptr<IMultipleTest>& test) {
    const std::vector<float>& chances = test->GetChances();
    test->Toggle(GetMultipleDistribution(test->GetDistributionId(), test->GetOptionCount(),
                                         std::span<const float>(chances)),
                 _container);
    test->OnStart(_container, *this);
    _runningMultipleTests.push_back(test);
    Log("Start Multiple test " + test->GetId() + " with selected option: " + test->GetOptionValue());
    Save();
}

// ---- the start pass ----

void ABTestManager::Run() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // The lists belong to a profile, so they are emptied without one. Listeners are still told,
    // since options they read before no longer apply.
    if (profile == nullptr) {
        _runningTests.clear();
        _runningAbcTests.clear();
        _runningMultipleTests.clear();
        LogError("No profile: no test runs");
        _signalBus.Fire(ABTestSettingsChangedSignal{});
        return;
    }
    Restore(*profile);
    const std::optional<std::string> lastVersion = profile->GetLatestABVersion();
    // Done at every pass and not only after an update, because Restore brings the saved lists back
    // each time.
    DropRetired(_runningAbcTests, {ABTests::RateWindow});
    DropRetired(_runningTests, {ABTests::NewCDN});
    DropRetired(_runningMultipleTests, {ABTests::BalanceTest, ABTests::AdTestEconomy});
    // A profile without a stored version also differs, so a new one starts its tests here. The
    // version is set first because each started test saves the profile; the save at the end also
    // stores it when no test was started.
    if (lastVersion != _gameVersion.Version) {
        profile->SetLatestABVersion(_gameVersion.Version);
        StartDefinedTests(*profile);
        _saveManager.Save(false);
    }
    _signalBus.Fire(ABTestSettingsChangedSignal{});
}

void ABTestManager::Restore(save::ISaveStorage& profile) {
    // Reads one saved list. Each list is read on its own, so one that cannot be decoded ends up
    // empty without costing the other two. Only DecodeException is handled; anything else leaves
    // Restore. The key serves the log line alone.
    const auto read = [this](const char* key, auto get) {
        try {
            auto tests = get();
            std::erase(tests, nullptr);
            return tests;
        } catch (const save::DecodeException& error) {
            LogError(std::string("The saved tests under \"") + key + "\" cannot be read, none is restored: " +
                     error.what());
            return decltype(get()){};
        }
    };
    _runningTests = read("running_ab_tests", [&] { return profile.GetRunningABTests<IABTest>(); });
    _runningAbcTests = read("running_abc_tests", [&] { return profile.GetRunningABCTests<IABCTest>(); });
    _runningMultipleTests =
        read("running_multiple_tests", [&] { return profile.GetRunningMultipleTests<IMultipleTest>(); });

    // A replaced profile may hold anything: what does not fit its test is
    // chosen again (or the test dropped), never used as it stands.
    std::erase_if(_runningAbcTests, [this](const std::shared_ptr<IABCTest>& test) {
        auto* generic = dynamic_cast<ABCTestGeneric*>(test.get());
        // Kinds not built on ABCTestGeneric are kept as they are, because their option cannot be
        // checked here.
        if (generic == nullptr || (generic->SelectedOption >= 0 && generic->SelectedOption <= 2)) return false;
        try {
            const int choice = GetABCDistribution(generic->DistributionId, &generic->Chances);
            LogError("Restored ABC test " + test->GetId() + " had the option " + std::to_string(generic->SelectedOption) +
                     ", outside its three: chose " + std::to_string(choice) + " again");
            // The field is set directly before Toggle, so an override that only performs its
            // effect still finds a valid option.
            generic->SelectedOption = choice;
            generic->Toggle(choice, _container);
            return false;
        } catch (const std::exception& error) {
            LogError("Restored ABC test " + test->GetId() + " cannot be repaired and is dropped: " + error.what());
            return true;
        }
    });
    std::erase_if(_runningMultipleTests, [this](const std::shared_ptr<IMultipleTest>& test) {
        auto* generic = dynamic_cast<MultipleTestGeneric*>(test.get());
        if (generic == nullptr) return false;
        // Comes before the option check, since a new choice needs a count from 1 to 100 and would
        // throw otherwise.
        if (!generic->HasValidOptions()) {
            LogError("Restored multiple test " + test->GetId() + " has " + std::to_string(generic->GetOptionCount()) +
                     " options (1 to 100 are possible) and is dropped");
            return true;
        }
        if (generic->IsOptionInList()) return false;
        try {
            // The new choice uses even shares, without the test's own cut points. The same device
            // value and distribution lead to the same bucket.
            const int choice = GetMultipleDistribution(generic->DistributionId, generic->GetOptionCount(), std::nullopt);
            LogError("Restored multiple test " + test->GetId() + " had the option " +
                     std::to_string(generic->SelectedOption) + ", outside its " +
                     std::to_string(generic->GetOptionCount()) + ": chose " + std::to_string(choice) + " again");
            generic->SelectedOption = choice;
            generic->Toggle(choice, _container);
            return false;
        } catch (const std::exception& error) {
            LogError("Restored multiple test " + test->GetId() + " cannot be repaired and is dropped: " + error.what());
            return true;
        }
    });
}

void ABTestManager::StartDefinedTests(save::ISaveStorage& profile) {
    // Level 0 counts as a new player, who is considered for every defined test; others get only
    // the tests that allow old users. Tests already running are skipped in all three loops, so an
    // update does not change a choice made earlier.
    const bool isNewPlayer = profile.GetCurrentLevel() == 0;
    const auto considered = [isNewPlayer](const auto& test) { return isNewPlayer || test->AllowForOldUsers(); };
    for (const auto& test : _currentAbcTests) {
        if (considered(test) && !IsABCTestRunning(test->GetId())) RunABCTest(test);
    }
    const std::string country = profile.GetLocationInfo<LocationDescription>().country;
    for (const auto& test : _currentMultipleTests) {
        if (!considered(test) || IsMultipleTestRunning(test->GetId())) continue;
        if (const auto* moreAds = dynamic_cast<const ABCDETestMoreAds*>(test.get())) {
            // A player in a disabled country does not get the test at all. As it is not in the
            // running list, it is considered again at the next change of game version.
            if (Contains(moreAds->GetDisabledCountries(), country)) continue;
            RunMultipleTestWithChance(test);
        } else {
            RunMultipleTest(test);
        }
    }
    for (const auto& test : _currentTests) {
        if (considered(test) && !IsABTestRunning(test->GetId())) StartTwoOptionTest(test, profile);
    }
}

// Gives the percentage for the enabled option, from ab.json where it has a usable entry under the
// test's id, otherwise the test's own chance. A missing entry, an option of null, a coverage that
// is no number or an exception while reading all fall back to that chance.
int ABTestManager::OverriddenPercent(const IABTest& test) const {
    const int chance = test.GetChance();
    if (_jsonConfig == nullptr || !_jsonConfig->is_object()) return chance;
    try {
        const auto member = _jsonConfig->find(test.GetId());
        if (member == _jsonConfig->end() || !member->is_object()) return chance;
        const auto option = member->find("option");
        if (option != member->end() && option->is_null()) return chance;
        const auto coverage = member->find("coverage");
        if (coverage == member->end() || !coverage->is_number()) return chance;
        const double given = coverage->get<double>();
        // Held to 0 to 100 so that GetSetDistribution gets a real percentage. The cast below cuts
        // off the fraction: 33.7 becomes 33.
        const double held = std::clamp(given, 0.0, 100.0);
        if (held != given) {
            Log(std::string(kTag) + "ab.json coverage " + coverage->dump() + " of " + test.GetId() + " is held to " +
                std::to_string(static_cast<int>(held)));
        }
        const int percent = static_cast<int>(held);
        // Coverage normally means the enabled share. If the entry names the disabled option, it is
        // turned round: "DISABLED" with coverage 30 gives 70 percent enabled. A missing option or
        // any other text counts as the enabled side.
        const bool disabledShare =
            option != member->end() &&
            EqualsIgnoringCase(option->is_string() ? option->get<std::string>() : option->dump(), test.GetDisabledValue());
        return disabledShare ? 100 - percent : percent;
    } catch (const std::exception&) {
        return chance;
    }
}

void ABTestManager::StartTwoOptionTest(const std::shared_ptr<IABTest>& test, save::ISaveStorage& profile) {
    // The group filter comes first and returns, so neither ab.json nor a country filter affects
    // such a test. The enabled list wins for a group that is in both. A group in neither leaves
    // the test out of the running list, to be looked at again after the next version change.
    if (const auto* forGroup = dynamic_cast<const IABTestForGroup*>(test.get())) {
        const core::GameLevelGroup group = profile.GetLevelGroup();
        if (Contains(forGroup->GetEnabledGroups(), group)) {
            RunTest(test, 100);
        } else if (Contains(forGroup->GetDisabledGroups(), group)) {
            RunTest(test, 0);
        } else {
            Log("Start AB test " + test->GetId() + " skip for group " + core::EnumToString(group));
        }
        return;
    }
    const int percent = OverriddenPercent(*test);
    if (const auto* forCountries = dynamic_cast<const IABTestForCountries*>(test.get())) {
        const std::string country = profile.GetLocationInfo<LocationDescription>().country;
        if (Contains(forCountries->GetEnabledCountries(), country)) {
            RunTest(test, percent);
            Log("Try start AB test " + test->GetId() + " for country " + country + " with chance: " +
                std::to_string(percent));
        } else {
            // Outside the enabled countries the test still runs, with the disabled option. It is
            // saved that way, so a later change of country does not choose again.
            RunTest(test, 0);
            Log("AB test " + test->GetId() + " disabled for country " + country);
        }
        return;
    }
    RunTest(test, percent);
}

// ---- migration and saving ----

void ABTestManager::MigrateTests() {
    // Rules run in the given order, and a later one sees what an earlier one changed. A rule acts
    // only if its test is running and has the type the rule is written for; dynamic_cast turns a
    // missing test into nullptr, so no separate check is needed.
    for (const auto& rule : _migrationRules) {
        const std::string_view name = ABTestName(rule->Test);
        if (auto* forMultiple = dynamic_cast<MigrationRuleOf<MultipleTestGeneric>*>(rule.get())) {
            const auto test = FindRunning(_runningMultipleTests, name);
            if (auto* generic = dynamic_cast<MultipleTestGeneric*>(test.get())) forMultiple->Migrate(*generic, *this, _container);
        }
        if (auto* forTwoOptions = dynamic_cast<MigrationRuleOf<ABTestGeneric>*>(rule.get())) {
            const auto test = FindRunning(_runningTests, name);
            if (auto* generic = dynamic_cast<ABTestGeneric*>(test.get())) forTwoOptions->Migrate(*generic, *this, _container);
        }
    }
    Save();
}

void ABTestManager::Save() {
    // Each list is written whole, so a test dropped from a running list also leaves the profile
    // here.
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        profile->SetRunningABTests<IABTest>(_runningTests);
        profile->SetRunningABCTests<IABCTest>(_runningAbcTests);
        profile->SetRunningMultipleTests<IMultipleTest>(_runningMultipleTests);
    }
    _saveManager.Save(false);
}

void ABTestManager::SaveAndAnnounce() {
    // Saved before the signal, so a listener that reads the profile finds the new choice.
    Save();
    _saveManager.Save(false);
    _signalBus.Fire(ABTestSettingsChangedSignal{});
}

// ---- developer toggles ----

void ABTestManager::ToggleTest(std::string_view testId, bool flag) {
    for (const auto& test : _runningTests) {
        if (test->GetId() == testId) {
            test->Toggle(flag, _container);
            SaveAndAnnounce();
            return;
        }
    }
    StartDefinedEnabled(testId);
}

void ABTestManager::StartDefinedEnabled(std::string_view testId) {
    for (const auto& test : _currentTests) {
        if (test->CompareId(testId)) {
            // 100 percent enables the test whatever the player's bucket is. RunTest has already
            // saved it, so only the signal is left to send. An unknown id does nothing.
            RunTest(test, 100);
            _signalBus.Fire(ABTestSettingsChangedSignal{});
            return;
        }
    }
}

void ABTestManager::ToggleTest(ABTests testId, bool flag) { ToggleTest(ABTestName(testId), flag); }

void ABTestManager::ToggleTest(std::string_view testId) {
    if (const auto running = FindRunning(_runningTests, testId)) {
        // Passes on the running test's own id, because the overload compares its argument with
        // GetId exactly.
        ToggleTest(running->GetId(), !running->IsEnabled());
        return;
    }
    StartDefinedEnabled(testId);
}

void ABTestManager::ToggleTest(ABTests testId) { ToggleTest(ABTestName(testId)); }

void ABTestManager::ToggleABCTest(std::string_view testId) {
    // The test picks the next option itself; ABCTestGeneric goes from A to B to C and back to A.
    // An id that is not running changes nothing, but the save and the signal still follow.
    if (const auto test = FindRunning(_runningAbcTests, testId)) test->Toggle(_container);
    SaveAndAnnounce();
}

void ABTestManager::ToggleABCTest(std::string_view testId, int optionIndex) {
    // The index is passed on unchecked. ABCTestGeneric stores any number, and one outside 0 to 2
    // reads as an empty option until Restore chooses again, so callers should stay within the
    // three.
    if (const auto test = FindRunning(_runningAbcTests, testId)) test->Toggle(optionIndex, _container);
    SaveAndAnnounce();
}

void ABTestManager::ToggleMultipleTest(std::string_view testId) {
    if (const auto test = FindRunning(_runningMultipleTests, testId)) test->Toggle(_container);
    SaveAndAnnounce();
}

void ABTestManager::ToggleMultipleTest(std::string_view testId, int optionIndex) {
    // No range check here either: the caller keeps the index below the test's option count.
    if (const auto test = FindRunning(_runningMultipleTests, testId)) test->Toggle(optionIndex, _container);
    SaveAndAnnounce();
}

// ---- logging ----

void ABTestManager::Log(std::string_view line) const {
    // Without a log system of its own the manager writes through the static functions, so no line
    // is lost. The line goes out as given; callers that want the tag add it.
    if (_logSystem != nullptr) {
        _logSystem->LogInfo(line);
    } else {
        core::LogSystem::Info(line);
    }
}

void ABTestManager::LogError(std::string_view line) const {
    // Unlike Log, this adds the tag itself, so callers pass the bare message.
    const std::string text = std::string(kTag) + std::string(line);
    if (_logSystem != nullptr) {
        _logSystem->LogError(text);
    } else {
        core::LogSystem::Error(text);
    }
}

}  // namespace online

/*
 * Builds the two-level container the settings tests run in and records what the windows do to the
 * services around them. Build makes the project container first and then the menu container as its
 * child, so a menu window finds the fakes through its parent. The fakes are plain members that
 * tests set up beforehand and read afterwards; asynchronous ones hand out a promise or keep
 * callbacks, and the test settles them when it wants the answer to arrive. Signals of the project
 * bus are written as text lines into `fired`, where their order can be compared.
 */
#pragma once
// The settings-side windows from their shipped templates in a menu scene's
// container (its MenuWindowManager) below a project container with the
// dialog, toast and busy windows, over fakes of the social log-in systems,
// the support service, the server clock, the store, the pack collector, the
// experiments and the lives. The profile containers live in memory and
// really come and go.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/input/InputSignals.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/ICheatSystem.h"
#include "fx/audio/AudioSettings.h"
#include "fx/audio/AudioSettingsUpdatedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"
#include "online/community/support/IHelpshiftSystem.h"
#include "online/community/social/ISocialSystem.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/IABTestManager.h"
#include "platform/engine/scene/Template.h"
#include "platform/promise/Promise.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/links/RecordingClipboard.h"
#include "platform/ui/links/RecordingUrlOpener.h"
#include "save/GenericTextSaveStorage.h"
#include "save/ISaveManager.h"
#include "save/SaveSignals.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/FixedLives.h"
#include "tests/support/Paths.h"
#include "tests/support/RecordingWindow.h"
#include "ui/windows/social/LoginResultWindow.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "app/scenes/SceneManager.h"
#include "app/async/AsyncManager.h"
#include "devtools/devmode/CheatSystem.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/Object.h"
#include "ui/windows/settings/IFeedbackServices.h"
#include "ui/windows/settings/IRateManager.h"
#include "ui/windows/settings/LanguageChangeWindow.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui_test {

using online::AuthenticationType;
using platform::promise::Promise;

// A log-in system whose answers the test gives by hand. Login and Logout count the call and leave
// a fresh promise in `pending`; neither touches `logged`, so a test sets that flag itself before
// it settles the promise.
class FakeSocialSystem final : public online::ISocialSystem {
public:
    explicit FakeSocialSystem(AuthenticationType type) : type(type) {}
    Promise<void> Login() override {
        ++logins;
        // The returned promise and the member share one state, so settling `pending` reaches the
        // caller. Each call replaces the member, so a test has to settle it after the tap that
        // starts the call; an earlier promise can no longer be reached from here.
        return pending = Promise<void>::Create();
    }
    Promise<void> Logout() override {
        ++logouts;
        return pending = Promise<void>::Create();
    }
    std::string GetLeaderBoardId() const override { return {}; }
    void LogStatus() override {}
    bool IsLogged() const override { return logged; }
    bool IsAttached() const override { return attached; }
    AuthenticationType GetApiType() const override { return type; }

    AuthenticationType type;
    bool logged = false;
    // True by default, so a log-in counts as complete unless a test clears it to play a log-in
    // whose identity was not attached.
    bool attached = true;
    int logins = 0;
    int logouts = 0;
    Promise<void> pending = Promise<void>::Resolved();
};

// Records opened help pages and filed tickets. A ticket stays open until the test resolves
// `pending` with true or false, or rejects it, which gives the three outcomes the account deletion
// has to handle.
class FakeHelpshift final : public online::IHelpshiftSystem {
public:
    void ShowFAQs() override { ++faqs; }
    int GetNotificationCount() const override { return 0; }
    Promise<bool> CreateIssue(const std::string& title, const std::string& message) override {
        // Title and message are joined by a bar so that one string compare covers both: a title
        // "Delete Account" with a single space as message is kept as "Delete Account| ".
        issues.push_back(title + "|" + message);
        return pending = Promise<bool>::Create();
    }
    int faqs = 0;
    std::vector<std::string> issues;
    Promise<bool> pending = Promise<bool>::Resolved(false);
};

// The server clock stands at 12/29/2026 08:00:00 local time.
class SettingsClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
        using namespace std::chrono;
        return sys_days{year{2026} / December / 29} + hours{8};
    }
    // A fixed number of its own, not computed from the date above. The deletion test expects it
    // back as the new profile's last playing time and as the restore time of its lives.
    double GetTotalSeconds() const override { return 4000000000.0; }
};

// The store's restore, answered when the test says.
class SettingsPurchases final : public meta::IPurchaseManager {
public:
    void InitializeStore(const std::vector<std::shared_ptr<meta::PremiumProduct>>&,
                         const meta::CustomStorePrefixes&) override {}
    bool IsInitialized() const override { return true; }
    bool IsInitializationFailed() const override { return false; }
    bool IsDuplicated(const std::string&) const override { return false; }
    void OnException(std::exception_ptr) override {}
    std::string GetPriceCurrency(const std::string&) override { return {}; }
    std::string GetPriceString(const std::string&) override { return {}; }
    core::Decimal GetPrice(const std::string&) override { return {}; }
    core::Decimal GetReferencePrice(const std::string&) override { return {}; }
    void BuyProductID(const std::string&, SuccessCallback, FailureCallback) override {}
    // Keeps both callbacks and calls neither, so the test decides when and how the store answers.
    // A further restore overwrites them, and `restores` tells how many requests came in.
    void RestorePurchases(std::function<void()> complete, std::function<void()> fail) override {
        ++restores;
        restored = std::move(complete);
        failed = std::move(fail);
    }
    int restores = 0;
    std::function<void()> restored;
    std::function<void()> failed;
};

// Pack removals and experiment runs, into one journal.
class SettingsPacks final : public online::IPackCollector {
public:
    // Holds a reference to a list it shares with the experiments' fake, so that calls to the two
    // services can be compared in one order. The list has to outlive both fakes.
    explicit SettingsPacks(std::vector<std::string>& journal) : _journal(journal) {}
    bool IsLoadedCurrentLevelPack(online::EPackType) override { return true; }
    online::ECheckingPackState TryLoadNextLevelPack(online::EPackType) override { return {}; }
    online::ECheckingPackState TryLoadLevelPack(int, online::EPackType) override { return {}; }
    bool IsLoadedAllLevelPacks() override { return true; }
    bool IsLoadingAllLevelPacks() override { return false; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    bool IsLoadedLevelPackForLevel(int, online::EPackType) override { return true; }
    void RemoveAllPack() override { _journal.push_back("RemoveAllPack"); }
    std::map<std::string, std::string> GetLastLoadInfo() override { return {}; }

private:
    std::vector<std::string>& _journal;
};

// Writes into the same list as the pack fake: after an account reset it should read
// "RemoveAllPack", then "Run". No experiment is reported as running.
class SettingsABTests final : public online::IABTestManager {
public:
    explicit SettingsABTests(std::vector<std::string>& journal) : _journal(journal) {}
    std::shared_ptr<const online::IABTest> GetRunningTest(std::string_view) const override { return nullptr; }
    std::string GetSupportUrlVersionString() const override { return {}; }
    void Run() override { _journal.push_back("Run"); }

private:
    std::vector<std::string>& _journal;
};

// Profile containers by file name, really created, removed and switched.
class ContainerSaveManager final : public save::ISaveManager {
public:
    // Starts with one container, which Add makes the active one because none is active yet. It
    // goes through Add and not CreateStorage, so `calls` stays empty until the code under test
    // does something.
    ContainerSaveManager() { Add({"Profile", "Profile.dat"}); }
    const save::SaveStorageReference& CreateStorage(std::string_view displayName) override {
        // The running number keeps a second container of the same display name apart from the
        // first: with "Profile" as the name, the first call gives "Profile-1.dat" and the next
        // "Profile-2.dat".
        return CreateStorage(displayName, std::string(displayName) + "-" + std::to_string(++_serial) + ".dat");
    }
    const save::SaveStorageReference& CreateStorage(std::string_view displayName, std::string_view fileName) override {
        calls.push_back("create " + std::string(fileName));
        // The returned reference points into a vector, so it holds only until the next container
        // is added or removed. The new container does not become active here unless no other one
        // is.
        return Add({std::string(displayName), std::string(fileName)});
    }
    // Destroys the container for real, so a storage pointer or reference taken before this call
    // dangles afterwards. Code that goes on working with the profile has to ask for the active
    // storage again.
    void RemoveStorage(std::string_view fileName) override {
        calls.push_back("remove " + std::string(fileName));
        std::erase_if(_references, [&](const auto& r) { return r.FileName == fileName; });
        // The map's transparent comparison serves lookups, while erase by key needs a real string
        // before C++23, hence the conversion.
        _storages.erase(std::string(fileName));
        // With the active container gone, GetActiveStorage gives null until another is set active
        // or added, since Add fills an empty active name.
        if (_active == fileName) _active.clear();
    }
    // The name is stored without looking it up. One that matches no container makes both active
    // getters return null, and a container added later does not take its place because the active
    // name is no longer empty.
    void SetActiveStorage(std::string_view fileName) override {
        calls.push_back("active " + std::string(fileName));
        _active = std::string(fileName);
    }
    std::vector<save::SaveStorageReference> GetAvailableStorageReferences() const override { return _references; }
    // Looks the container up by name on each call and keeps no pointer, so a switch or removal
    // shows at once. The result is null when no container has the active name.
    save::ISaveStorage* GetActiveStorage() override {
        auto it = _storages.find(_active);
        return it != _storages.end() ? it->second.get() : nullptr;
    }
    const save::SaveStorageReference* GetActiveStorageReference() const override {
        for (const auto& r : _references) {
            if (r.FileName == _active) return &r;
        }
        return nullptr;
    }
    save::ISaveStorage& GetCommonStorage() override { return common; }
    // Nothing is written; the flag of each call is kept, so {true} means exactly one save and that
    // it was forced.
    void Save(bool forceNow) override { saves.push_back(forceNow); }
    std::vector<std::uint8_t> GetSerializablePrefsAsBytes() override { return {}; }
    void Reload() override {}
    void AcceptSaveData(std::string_view) override {}
    std::string GetSaveChannel() const override { return {}; }
    std::string ValidateSaveData(save::ISaveStorage&) override { return {}; }
    bool IsActiveStorageRecovered() const override { return false; }
    void ClearActiveStorageRecovered() override {}

    save::GenericTextSaveStorage common;
    std::vector<bool> saves;
    // "create <file>", "active <file>", "remove <file>", in call order.
    std::vector<std::string> calls;

private:
    // Makes an empty container and its list entry together, so that the map and the list name the
    // same files. Callers pass a file name not yet in use, since the map entry for that name is
    // assigned a new, empty storage.
    const save::SaveStorageReference& Add(save::SaveStorageReference reference) {
        // The file name is read here and on the next line, before the reference is moved into the
        // list; after the move it could be empty.
        _storages[reference.FileName] = std::make_unique<save::GenericTextSaveStorage>();
        if (_active.empty()) _active = reference.FileName;
        _references.push_back(std::move(reference));
        return _references.back();
    }
    std::vector<save::SaveStorageReference> _references;
    std::map<std::string, std::unique_ptr<save::GenericTextSaveStorage>, std::less<>> _storages;
    std::string _active;
    int _serial = 0;
};

class FakeRateManager final : public ui::IRateManager {
public:
    void Rated() override { ++rated; }
    int rated = 0;
};

// Answers the feedback code with fixed values that a test can change, and keeps the mails it is
// asked to send.
class FakeFeedbackServices final : public ui::IFeedbackServices {
public:
    std::string GetShortVersion() const override { return "1.4.2"; }
    std::string GetRemoteSettingsVersion() const override { return remoteVersion; }
    std::string GetSupportUrlVersionString() const override { return abSuffix; }
    int GetCurrentLevel() const override { return 12; }
    bool IsGameUpdated() const override { return updated; }
    bool IsNetworkAviability() const override { return network; }
    Promise<void> SendFeedbackMail(const std::string& subject, const std::string& body) override {
        mails.push_back({subject, body});
        // The mail is recorded first and then refused, so a caller meets the failure path while
        // the test can still check subject and body.
        return Promise<void>::Rejected(std::runtime_error("no backend"));
    }
    std::string remoteVersion = "b7";
    std::string abSuffix = "(5_lvl)";
    bool updated = false;
    bool network = true;
    std::vector<std::pair<std::string, std::string>> mails;
};

// Tests set platform, flags and save data first, then call Build, then show the window. The order
// matters because the windows are made during Build and some read those settings at that moment.
// The helpers that resolve a menu window or the dialog work only after Build.
class SettingsWindowFixture : public WindowFixture {
protected:
    SettingsWindowFixture() {
        // Template loading looks for the shipped documents below this folder, so it is set before
        // a container is built.
        host().Application().streamingAssetsPath = test_support::ContentDir();
        // The component types have to be known before a template that names them is turned into
        // objects, which happens in Build.
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        // The handler is declared before the log system, so it is constructed earlier and
        // destroyed later than the system that writes to it.
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        gameState.state = save::GameState::Menu;
        async = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        // Keeps the object that carries the async manager alive when a scene is left, since the
        // project container is bound to this one instance.
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        urls.FacebookSocialUrl = "https://social.example/fb";
        urls.InstagramSocialUrl = "https://social.example/ig";
        urls.TwitterSocialUrl = "https://social.example/tw";
        urls.UrlPrivacy = "https://example.org/privacy";
    }
    ~SettingsWindowFixture() override {
        // The child container goes before its parent, because its windows use services bound in
        // the project. The checks allow for a test that stopped before Build and for one that
        // disposed the menu itself, as the save conflict test does.
        if (menu && !menu->IsDisposed()) menu->Dispose();
        // The project pointer belongs to the base class and would outlive this class's members,
        // among them the fakes bound in it. Disposing here ends its work while those members still
        // exist.
        if (project && !project->IsDisposed()) project->Dispose();
        DestroyScenes();
    }

    template <class T>
    static void BindShipped(DiContainer& c, const std::string& name) {
        // The one component made from the template answers for its own type and for both lifecycle
        // interfaces. NonLazy has it made while the container is built, so a faulty template fails
        // in Build and not at the first Show.
        c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/" + name))
            .AsSingle()
            .NonLazy();
    }

    // The project container, then the menu scene's with the given windows
    // (`settingsTemplate` replaces the shipped settings window's document).
    void Build(std::optional<platform::engine::Template> settingsTemplate = std::nullopt,
               const std::function<void(DiContainer&)>& moreMenu = {}) {
        // The project comes first because the menu container takes it as parent on the next line
        // and because the windows below resolve their services from it.
        BuildSettingsProject();
        menu = std::make_unique<DiContainer>(project.get());
        menu->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        menu->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        menu->Bind<ui::LanguageChangeWindow, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/LanguageChangeWindow"))
            .AsSingle()
            .NonLazy();
        menu->Bind<ui::SettingsWindow, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(settingsTemplate ? *settingsTemplate
                                                       : platform::engine::Template::Load("ui/windows/SettingsWindow"))
            .AsSingle()
            .NonLazy();
        // The extra bindings have to be in before Build, which creates the non-lazy windows. The
        // callback may bind windows as well as services; the save conflict test adds a device
        // clock and its window this way.
        if (moreMenu) moreMenu(*menu);
        // The windows are made here, so an exception from a window's own checks leaves Build at
        // this line.
        menu->Build();
        // No log-in result window here: a double records what the settings show in it.
        test_support::RecordingWindowIn(Menu(), menu->Bus(), ui::LoginResultWindow::ClassName);
    }

    // The project container alone (`more` binds more in it).
    void BuildSettingsProject(const std::function<void(DiContainer&)>& more = {}) {
        // `more` is captured by reference, which is fine because BuildProject runs this function
        // before it returns; the subscriptions below already need the finished container.
        BuildProject([this, &more](DiContainer& c) {
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<fx::AudioSettingsUpdatedSignal>();
            c.DeclareSignal<devtools::DevModeChangedSignal>();
            c.DeclareSignal<online::SocialSystemLoginChangedSignal>();
            c.DeclareSignal<online::LeaderboardUpdatedSignal>();
            c.DeclareSignal<online::ProfileChangedSignal>();
            c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
            c.DeclareSignal<save::ResetProgressSignal>();
            c.DeclareSignal<save::SaveReloadSignal>();
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.BindInterfacesAndSelfTo<app::LocalizationSystem>().FromMethod([this](DiContainer& container) {
                // Made inside the binding because it needs the container's own bus, which does not
                // exist when the fixture is constructed. The object lives in the fixture and the
                // container gets a pointer to it; AsSingle keeps the method from running again and
                // replacing it.
                localization.emplace(core::ELanguage::EN, Languages(), container.Bus(), &*logSystem, nullptr);
                return &*localization;
            }).AsSingle();
            c.BindInterfacesAndSelfTo<fx::AudioSettings>().AsSingle();
            c.Bind<online::UrlSettings>().FromInstance(urls);
            c.Bind<platform::ui::IClipboard>().FromInstance(clipboard);
            c.Bind<platform::ui::IUrlOpener>().FromInstance(opener);
            c.Bind<online::IHelpshiftSystem>().FromInstance(helpshift);
            c.Bind<online::INetworkTimeManager>().FromInstance(clock);
            c.Bind<meta::IPurchaseManager>().FromInstance(purchases);
            c.Bind<online::IPackCollector>().FromInstance(packs);
            c.Bind<online::IABTestManager>().FromInstance(abTests);
            c.Bind<meta::IEnergyManager>().FromInstance(lives);
            c.Bind<ui::IRateManager>().FromInstance(rateManager);
            c.Bind<ui::IFeedbackServices>().FromInstance(feedback);
            c.Bind<app::AsyncManager>().FromInstance(*async);
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup.Group());
            c.BindInterfacesAndSelfTo<devtools::CheatSystem>().AsSingle();
            c.DeclareSignal<devtools::CheatUpdatedSignal>();
            c.DeclareSignal<online::NetworkForceCheckSignal>();
            // The three systems are bound to one interface, so the window receives them as a list.
            // Apple is left out on purpose of the tests that expect a toggle without a system.
            for (FakeSocialSystem* system : {&facebook, &google, &gameCenter}) {
                c.Bind<online::ISocialSystem>().FromInstance(*system);
            }
            BindShipped<ui::GenericDialogWindow>(c, "GenericDialogWindow");
            BindShipped<ui::FastMessageWindow>(c, "FastMessageWindow");
            BindShipped<ui::InfinityLoadingWindow>(c, "InfinityLoadingWindow");
            // Runs last, after the standard bindings and still before the container is finished.
            if (more) more(c);
        });
        // Subscribing has to wait for the built project, whose bus it uses. Signals fired while
        // the container is being built are therefore not in `fired`.
        tokens.push_back(project->Bus().Subscribe<devtools::DevModeChangedSignal>(
            [this](const devtools::DevModeChangedSignal& s) { fired.push_back(s.Flag ? "DevMode:on" : "DevMode:off"); }));
        Journal<online::SocialSystemLoginChangedSignal>("SocialSystemLoginChanged");
        Journal<online::LeaderboardUpdatedSignal>("LeaderboardUpdated");
        Journal<online::ProfileChangedSignal>("ProfileChanged");
        Journal<save::ResetProgressSignal>("ResetProgress");
        Journal<save::SaveReloadSignal>("SaveReload");
        // The level goes into the line, so a reset to level 0 reads "LevelSettingsUpdated 0" and
        // differs from an update for another level.
        tokens.push_back(project->Bus().Subscribe<level::LevelSettingsUpdatedSignal>(
            [this](const level::LevelSettingsUpdatedSignal& s) { fired.push_back("LevelSettingsUpdated " + std::to_string(s.Level)); }));
    }

    static std::vector<app::LocalizationSystem::LocalizationAssetParams> Languages() {
        // Both languages carry a single key. Other keys come out as the key itself, which is why
        // the tests compare with texts such as "ui.common.copied" and do not depend on the shipped
        // translations.
        std::vector<app::LocalizationSystem::LocalizationAssetParams> assets(2);
        assets[0].Asset = {"en", {"ui.common.ok"}, {"OK"}};
        assets[1].Asset = {"ru", {"ui.common.ok"}, {"ОК"}};
        return assets;
    }

    template <class S>
    void Journal(const std::string& line) {
        // `line` is copied into the handler, since the argument is gone by the time a signal
        // arrives. The signal's content is dropped; a signal whose content matters gets its own
        // subscription above.
        tokens.push_back(project->Bus().Subscribe<S>([this, line](const S&) { fired.push_back(line); }));
    }

    ui::MenuWindowManager& Menu() { return menu->Resolve<ui::MenuWindowManager>(); }
    ui::SettingsWindow& Settings() { return menu->Resolve<ui::SettingsWindow>(); }
    ui::LanguageChangeWindow& Language() { return menu->Resolve<ui::LanguageChangeWindow>(); }
    ui::GenericDialogWindow& Dialog() { return project->Resolve<ui::GenericDialogWindow>(); }

    // Finds an object by its path below the window. A wrong path throws with the path in the
    // message, so a renamed object in the template shows up as such and not as a null access.
    static SceneObject& Part(platform::engine::Component& window, const std::string& path) {
        SceneObject* found = window.gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("no " + path);
        return *found;
    }
    static bool Active(platform::engine::Component& window, const std::string& path) {
        // A missing part throws in Part and so cannot be mistaken for an inactive one.
        return Part(window, path).activeSelf();
    }
    static std::string TextOf(platform::engine::Component& window, const std::string& path) {
        // The object at the path must itself carry the text component, as the result is used
        // without a check; a label's text usually sits on a child, hence paths ending in "/Text".
        return Part(window, path).GetComponent<platform::ui::Text>()->text();
    }
    // A click as the toolkit button reports it (the button's own handling runs).
    void Tap(platform::engine::Component& window, const std::string& path) {
        // The click goes straight to the button's event with no pointer involved, so it also
        // reaches a button on a tab that is not open. It runs the handlers at once but steps no
        // frames; a test that waits for a window to show or hide calls Step afterwards.
        Part(window, path).GetComponent<platform::ui::Button>()->onClick().Invoke();
    }
    // Searches the whole log since the fixture began for a part of a message. A match can
    // therefore come from an earlier phase of the same test, such as Build.
    bool Logged(const std::string& part) const {
        for (const auto& entry : logs()) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // `args` goes to the window as its show parameters, for example a WindowParams{2} to open at
    // the social tab; without them it opens at the default tab. The 40 steps let the showing
    // finish.
    void ShowSettings(std::vector<std::any> args = {}) {
        Menu().Show<ui::SettingsWindow>(std::move(args));
        Step(40);
    }

    // The analytics reports and events, in order (AnalyticsWire::Lines).
    std::vector<std::string> Reports() const { return analyticsGroup.Lines(); }

    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    test_support::AnalyticsWire analyticsGroup;
    std::optional<app::LocalizationSystem> localization;
    ContainerSaveManager saves;
    online::UrlSettings urls;
    platform::ui::RecordingClipboard clipboard;
    platform::ui::RecordingUrlOpener opener;
    FakeHelpshift helpshift;
    SettingsClock clock;
    SettingsPurchases purchases;
    // "RemoveAllPack" and "Run", in call order.
    std::vector<std::string> accountCalls;
    SettingsPacks packs{accountCalls};
    SettingsABTests abTests{accountCalls};
    test_support::FixedLives lives;
    FakeRateManager rateManager;
    FakeFeedbackServices feedback;
    // Not owned here: the scene object made in the constructor owns the component.
    app::AsyncManager* async = nullptr;
    FakeSocialSystem facebook{AuthenticationType::Facebook};
    FakeSocialSystem google{AuthenticationType::GooglePlay};
    FakeSocialSystem gameCenter{AuthenticationType::GameCenter};
    // Separate from the project container so that a test can end the menu alone, the way leaving a
    // scene does.
    std::unique_ptr<DiContainer> menu;
    std::vector<std::string> fired;
    // Declared last and so destroyed first, before `fired`, which the subscribed handlers write
    // to.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

}  // namespace ui_test

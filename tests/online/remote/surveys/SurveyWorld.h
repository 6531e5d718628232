/*
 * Puts a survey manager together with everything it talks to and plays the player's part for the
 * tests. The constructor prepares signals, profile, backend and windows; Make then creates the
 * configuration list and the manager, and has to run before EnterMenu, which ticks the manager.
 * From there a state signal leads to the offer in the window container, Answer runs the pressed
 * button's action, and the outcome is read from the link opener, the recorded events and the
 * profile. The parts share the bus, saves and downloads owned by `remote`, which is therefore
 * built first and released last.
 */
#pragma once
// The survey manager as the project context makes it, on the headless host:
// the remote world's cached download, network switch and profile (content
// server given), the list of available configurations, a backend whose
// sign-in the test sets, the project's window manager with the shipped
// dialogs, a menu window manager announced to the mirror, a small
// localisation in three languages, the recording link opener and the
// recorded answers. Survey pages may lie on "survey.example.test"; the
// player's country is "DE", the language "en".

#include "tests/support/AnalyticsWire.h"
#include "tests/online/remote/RemoteWorld.h"

#include "analytics/core/IGameAnalytics.h"
#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/remote/surveys/SurveyManager.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/links/RecordingUrlOpener.h"
#include "tests/support/TestWindows.h"
#include "ui/framework/canvases/CanvasUpdateSignal.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/installers/WindowManagerInstaller.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace survey_test {

// The current state is a plain field, so a test moves between menu and level without a real game
// flow. The manager and the window container both read this one object.
struct MenuState final : app::IGameStateSource {
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Empty;
};

class SurveyWorld {
public:
    // The default address is for worlds that need no content server; a suite with a server passes
    // its own.
    explicit SurveyWorld(std::string contentServer = "http://127.0.0.1:1/")
        : remote(std::make_unique<remote_test::RemoteWorld>(std::move(contentServer))) {
        // Clears state kept outside this object, so that one test's initialisation does not carry
        // over into the next.
        online::BrainCloudInitializer::Reset();
        remote_test::RemoteWorld& w = *remote;
        // The component types have to be known to the host before BuildWindows installs the dialog
        // templates that use them.
        platform::ui::RegisterComponents(w.host().Components());
        ui::RegisterWindowComponents(w.host().Components());
        // Signals are declared before the objects that use the bus are made.
        w.bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        w.bus.DeclareSignal<app::LocalizationChangedSignal>();
        w.bus.DeclareSignal<online::NetworkErrorSignal>();
        w.bus.DeclareSignal<online::NetworkForceCheckSignal>();
        online::LocationDescription location;
        location.country = "DE";
        w.saves.profile.SetLocationInfo(location);
        localization.SelectAsset(core::ELanguage::EN);
        // The network manager comes first because the backend manager takes a reference to it.
        network = std::make_unique<online::NetworkManager>(*w.async, nullptr, nullptr, w.bus, w.urls);
        backend = std::make_unique<online::BackendManager>(w.bus, w.async, nullptr, w.saves, w.urls, nullptr, nullptr,
                                                           *network, nullptr);
        BuildWindows();
        // Announces a ready menu by default; a test that needs a missing window manager announces
        // a null one afterwards.
        menuMirror.OnWindowRegister({&menuWindows.menu});
    }
    // Tears down from the users to the used: the survey manager refers to the windows, the backend
    // and the list, and the backend to the network manager. The list lives inside `remote` but
    // refers to its neighbours there, so it goes just before `remote` itself.
    ~SurveyWorld() {
        if (surveys) surveys->Dispose();
        surveys.reset();
        // Skipped if a test has disposed of the container already, so it is not disposed of twice.
        if (windows && !windows->IsDisposed()) windows->Dispose();
        windows.reset();
        backend.reset();
        network.reset();
        remote->configs.reset();
        remote.reset();
    }
    SurveyWorld(const SurveyWorld&) = delete;
    SurveyWorld& operator=(const SurveyWorld&) = delete;

    // The list and the manager, made and initialised as the container does.
    online::SurveyManager& Make(bool signIn = true) {
        remote_test::RemoteWorld& w = *remote;
        w.configs = std::make_unique<online::AvailableConfigsManager>(
            w.urls, w.network, &w.saves, *w.async, w.bus, core::GameVersion{remote_test::RemoteWorld::kVersion},
            nullptr, *w.downloads);
        // Set before the manager exists, so with `signIn` true it finds the player signed in from
        // its first frame.
        backend->IsAuthenticated = signIn;
        surveys = std::make_unique<online::SurveyManager>(
            settings, w.urls, core::GameVersion{remote_test::RemoteWorld::kVersion}, w.bus, w.saves, *w.async, *w.configs,
            *backend, *w.downloads, &answers.Group(), state, localization, menuMirror, w.network,
            windows->Resolve<ui::WindowManager>(), opener);
        // The manager is initialised before the list, so it is ready by the time the list starts
        // to load.
        surveys->Initialize();
        w.configs->Initialize();
        return *surveys;
    }

    // The player enters the menu at `level`; one tick lets the manager check.
    void EnterMenu(int level) {
        // The level and the state are set before the signal, because a handler may read either
        // while the signal is being fired.
        remote->saves.profile.SetCurrentLevel(level);
        const save::GameState old = state.state;
        state.state = save::GameState::Menu;
        remote->bus.Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{save::GameState::Menu, old}));
        surveys->Tick();
    }
    // The player goes to a level; the dialogs close.
    void LeaveMenu() {
        state.state = save::GameState::Gameplay;
        remote->bus.Fire(std::make_shared<app::GameStateChangedSignal>(
            app::GameStateChangedSignal{save::GameState::Gameplay, save::GameState::Menu}));
        // Hiding takes some frames, hence the steps that follow; without them the next check could
        // still find the old dialog showing.
        windows->Resolve<ui::WindowManager>().HideAll();
        remote->Step(30);
    }
    ui::GenericDialogBigWindow& Offer() { return windows->Resolve<ui::GenericDialogBigWindow>(); }
    ui::GenericDialogWindow& Message() { return windows->Resolve<ui::GenericDialogWindow>(); }
    // Presses the offer's button of that text.
    void Answer(const std::string& button) {
        // Works on a copy, because the action may open or close dialogs and change the current
        // parameters during the loop.
        const auto buttons = Offer().CurrentParams().Buttons;
        for (const auto& params : buttons) {
            // Compares with the button's unlocalised text, such as "ui.common.yes". A text that no
            // button has does nothing, so a typing error shows up only in the checks that follow.
            if (params.Text == button && params.ClickAction) params.ClickAction();
        }
    }
    // The reported answers: "filled_out" or "skipped", in order.
    // The "result" of each "survey_window_opened" sent.
    std::vector<std::string> Answers() const {
        std::vector<std::string> results;
        for (const auto& event : answers.EventsNamed("survey_window_opened")) {
            results.push_back(analytics::ToText(*event.Parameters->Find("result")));
        }
        return results;
    }
    // The player picks another language.
    void ChangeLanguage(core::ELanguage language) {
        // The new language is selected first, so that handlers of the signal already see it.
        localization.SelectAsset(language);
        remote->bus.Fire(app::LocalizationChangedSignal{});
    }

    // Texts belong to keys by position: "ui.popup.survey.header" is the first key and so reads
    // "Thanks" in English. A new key needs a text at the same place in the three assets. Static,
    // because the member initialiser of `localization` calls it.
    static std::vector<app::LocalizationSystem::LocalizationAssetParams> Languages() {
        const std::vector<std::string> keys{"ui.popup.survey.header", "ui.popup.survey.message", "ui.common.ok"};
        std::vector<app::LocalizationSystem::LocalizationAssetParams> assets(3);
        assets[0].Asset = {"en", keys, {"Thanks", "Opened", "OK"}};
        assets[1].Asset = {"ru", keys, {"Спасибо", "Открыт", "ОК"}};
        assets[2].Asset = {"de", keys, {"Danke", "Offen", "OK"}};
        return assets;
    }

    // Declared first, so it exists before the members whose construction depends on it.
    std::unique_ptr<remote_test::RemoteWorld> remote;
    MenuState state;
    core::BaseLogHandler logHandler;
    core::LogSystem logSystem{core::GameVersion{remote_test::RemoteWorld::kVersion, core::GameVersionType::QA},
                              core::ELogType::Trace, core::ELogType::Info, logHandler};
    app::LocalizationSystem localization{core::ELanguage::EN, Languages()};

    online::SurveyManager::Settings settings{{"survey.example.test"}};
    test_support::AnalyticsWire answers;
    platform::ui::RecordingUrlOpener opener;
    test_support::StandaloneWindows menuWindows;
    ui::MenuWindowManagerMirror menuMirror;
    std::unique_ptr<platform::di::DiContainer> windows;
    std::unique_ptr<online::NetworkManager> network;
    std::unique_ptr<online::BackendManager> backend;
    std::unique_ptr<online::SurveyManager> surveys;

private:
    // The container borrows the state, the log and the localisation of this world. They are
    // declared before `windows` and so outlive it.
    void BuildWindows() {
        windows = std::make_unique<platform::di::DiContainer>();
        platform::di::DiContainer& c = *windows;
        test_support::DeclareProjectWindowSignals(c);
        c.Bind<app::IGameStateSource>().FromInstance(state);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Bind<core::LogSystem>().FromInstance(logSystem);
        c.Bind<core::ILocalizationSystem>().FromInstance(static_cast<core::ILocalizationSystem&>(localization));
        // Installed after the bindings and before Build, so the window classes can be given the
        // services bound above.
        c.Install<ui::WindowManagerInstaller>(test_support::ShippedWindowTemplates());
        c.Build();
    }
};

}  // namespace survey_test

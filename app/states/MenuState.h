#pragma once
// The menu. Start shows the loading window (the spinner after the boot, the
// level loading window when coming back from a level) and switches to the
// scene "menu"; when the switch completes, the menu-shown routine runs on
// AsyncManager: on failure it only marks the state ready; otherwise it fires
// SceneLoadedSignal (Menu), then after the boot waits (a check per frame)
// until the bundle provider is ready or 5 seconds have passed, traces
// "Complete load" or "Load timeout" and hides the spinner; coming back it
// hides the level loading window and offers an interstitial; then it marks
// the state ready. The routines outlive the state; they touch it only while
// it exists. Without a scene manager the switch counts as failed.

#include "app/flow/GameStateEntity.h"
#include "app/async/AsyncManager.h"
#include "app/scenes/SceneManager.h"
#include "meta/store/IAdSystem.h"
#include "online/packs/IBundleProvider.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "save/enums/GameState.h"

#include <memory>

namespace app {

class GameManager;

class MenuState : public GameStateEntity {
public:
    class Factory : public platform::di::PlaceholderFactory<MenuState> {};

    enum class ETab : int { Home = 0, PremiumMarket = 1, EnergyStorage = 2, Teams = 3, Leaders = 4 };
    struct MenuStateArguments {
        ETab Tab = ETab::Home;
    };

    static constexpr float kLoadTimeoutSeconds = 5.0f;

    using Inject = platform::di::Inject<SceneManager*, ui::WindowManager&, platform::signals::SignalBus&,
                                        GameManager&, save::ISaveManager&, meta::IAdSystem&,
                                        online::IBundleProvider&, AsyncManager&>;
    MenuState(SceneManager* sceneManager, ui::WindowManager& windowManager, platform::signals::SignalBus& signalBus,
              GameManager& gameManager, save::ISaveManager& saveManager, meta::IAdSystem& adSystem,
              online::IBundleProvider& bundleProvider, AsyncManager& asyncManager);
    ~MenuState() override;

    void Start(const GameStateArgs& args) override;

    ETab GetArguments() const { return _args.Tab; }
    bool IsLoadingTimeout() const;

    // What the routines share with the state; `state` is cleared when it dies.
    struct Progress {
        MenuState* state = nullptr;
        bool isLoadingTimeout = false;
        void MarkReady() const {
            if (state != nullptr) state->_isReady = true;
        }
    };

private:
    void OnMenuSwitched(bool success, save::GameState previous);

    SceneManager* _sceneManager;
    ui::WindowManager& _windowManager;
    platform::signals::SignalBus& _signalBus;
    GameManager& _gameManager;
    save::ISaveManager& _saveManager;
    meta::IAdSystem& _adSystem;
    online::IBundleProvider& _bundleProvider;
    AsyncManager& _asyncManager;
    MenuStateArguments _args;
    std::shared_ptr<Progress> _progress;
};

}  // namespace app

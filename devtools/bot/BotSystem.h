#pragma once
// The autoplay bot: its commands, its run loop and its reports to the test
// report server. Bound project-wide, made when the project context is built.
//
// Protocol: the developer commands (DevModeCommandSignal) set the two modes
// and start a session (`Autoplay`: a new session id, the message counters
// cleared, the start report, the log feed heard once however often it
// starts, the start level taken from the profile, the controller told what
// to replay, then running). The container ticks it every frame: while it
// runs, the screenshot timer posts a screenshot every 120 s of scaled time,
// a press on the screen stops it, and each run-out of the 1 s step timer
// (scaled time, while no scene switch is pending and no level is loading)
// steps the controller, until the profile reaches the last level in the
// menu: then the finish report, and a stop or, with auto restart, the
// profile back at the start level (a start level at or past the last one
// cannot restart: an error line and a stop). A win while running and every
// give-up (BotLevelFailedSignal) post a performance and a level record.
// Stop (Disable) leaves the log feed, gives the screen's sleep back to the
// system and puts the time scale back to 1; Dispose stops a running bot
// first. The timers keep their rest across sessions.
//
// Reports exist in developer builds only (GAME_DEVELOPER_BUILD) and go to
// the report address of the URL settings and nowhere else; a player's build
// plays but posts nothing and hears no log.

#include "core/time/Timer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/image/Texture2D.h"
#include "platform/log/Debug.h"
#include "platform/promise/Promise.h"
#include "core/runtime/GameVersion.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::signals {
class SignalBus;
}
namespace app {
class AsyncManager;
class GameManager;
class IInputManager;
class SceneManager;
struct GameStateChangedSignal;
}  // namespace app
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save
namespace ui {
class WindowManager;
}
namespace online {
struct UrlSettings;
}
namespace analytics {
class AnalyticsUserProperties;
}

namespace devtools {

class BotController;
struct BotLevelFailedSignal;
struct DevModeCommandSignal;

class BotSystem : public platform::di::ITickable, public platform::di::IDisposable {
public:
    static constexpr float GameTimeScale = 50.0f;
    static constexpr float MenuTimeScale = 5.0f;
    static constexpr float kScreenshotPeriod = 120.0f;
    static constexpr float kStepPeriod = 1.0f;
    // Posts of one message in one counting span.
    static constexpr int kMaxSentMessages = 10;

    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<BotController&, app::SceneManager&, ui::WindowManager&,
                                        platform::signals::SignalBus&, app::IInputManager&, save::ISaveManager&,
                                        app::GameManager&, app::AsyncManager&, const online::UrlSettings&,
                                        core::GameVersion, analytics::AnalyticsUserProperties&>;

    BotSystem(BotController& botController, app::SceneManager& sceneManager, ui::WindowManager& windowManager,
              platform::signals::SignalBus& signalBus, app::IInputManager& inputManager, save::ISaveManager& saveManager,
              app::GameManager& gameManager, app::AsyncManager& asyncManager, const online::UrlSettings& urlSettings,
              core::GameVersion gameVersion, analytics::AnalyticsUserProperties& userProperties);
    ~BotSystem() override;
    BotSystem(const BotSystem&) = delete;
    BotSystem& operator=(const BotSystem&) = delete;

    bool IsEnabled() const { return _isEnabled; }
    bool IsOneLevelMode() const { return _isOneLevelMode; }
    bool IsAutoRestart() const { return _isAutoRestart; }
    const std::string& GetSessionId() const { return _sessionId; }
    int GetStartLevel() const { return _startLevel; }

    void Tick() override;
    void Dispose() override;
    // The stop of a running bot (nothing is posted).
    void Disable();

    // The screen at the end of this frame, ready to post (BotScreenshot);
    // rejected when the screen cannot be captured.
    platform::promise::Promise<std::string> GetScreenshotAsync();

    // The user properties as one compact JSON object of texts, in their order.
    static std::string GetMetadata(const analytics::AnalyticsUserProperties& userProperties);
    // The counter key of a logged message.
    static std::string MessageKey(std::string_view text, std::string_view stackTrace, platform::log::LogType type);

private:
    void OnDevModeCommand(const DevModeCommandSignal& signal);
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnBotLevelFailed();
    void StartAutoplay();
    void ReachedEndOfGame(save::ISaveStorage& profile, int maxLevel);
    void OnLogMessage(std::string_view text, std::string_view stackTrace, platform::log::LogType type);
    void PostScreenshot();
    void PostLevelResult(bool failed);
    void Subscribe();
    void Unsubscribe();
    save::ISaveStorage* Profile() const;
    int CurrentLevel() const;
    std::string Metadata() const { return GetMetadata(_userProperties); }

    BotController& _botController;
    app::SceneManager& _sceneManager;
    ui::WindowManager& _windowManager;
    platform::signals::SignalBus& _signalBus;
    app::IInputManager& _inputManager;
    save::ISaveManager& _saveManager;
    app::GameManager& _gameManager;
    app::AsyncManager& _asyncManager;
    const online::UrlSettings& _urlSettings;
    core::GameVersion _gameVersion;
    analytics::AnalyticsUserProperties& _userProperties;

    bool _isEnabled = false;
    bool _isOneLevelMode = false;
    bool _isAutoRestart = false;
    int _startLevel = -1;
    std::string _sessionId;
    std::map<std::string, int> _sentMessages;
    core::Timer _screenshotTimer{kScreenshotPeriod, -1};
    core::Timer _stepTimer{kStepPeriod, -1};
    int _logListener = 0;  // the log feed's listener id while heard
    bool _subscribed = false;
    // Dropped with the bot: replies that come later find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace devtools

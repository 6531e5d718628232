/*
 * Runs an autoplay session: signals set the modes and start it, Tick decides whether to post a
 * screenshot, stop, step the controller or end the run, and the remaining methods turn pictures,
 * log messages and level results into reports. _isEnabled gates Tick and the win reports,
 * _sessionId ties the reports of a session together, and _sentMessages limits repeated log posts.
 * Screenshots arrive later through promises, so their callbacks test a weak pointer to _alive
 * before they touch the bot. Failed reports end in empty Catch handlers and do not disturb the
 * run. Dispose drops the signal subscriptions, which the destructor leaves alone.
 */
#include "devtools/bot/BotSystem.h"

#include "analytics/AnalyticsUserProperties.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/flow/GameSignals.h"
#include "app/input/IInputManager.h"
#include "app/scenes/SceneManager.h"
#include "core/logging/LogSystem.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/bot/BotController.h"
#include "devtools/bot/BotLevelFailedSignal.h"
#include "devtools/bot/BotScreenshot.h"
#include "online/packs/UrlSettings.h"
#include "online/web/MD5.h"
#include "online/web/ReportInternal.h"
#include "platform/engine/host/Profiler.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/host/Time.h"
#include "platform/log/LogFeed.h"
#include "platform/os/Guid.h"
#include "platform/render/ScreenCapture.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <nlohmann/json.hpp>

#include <sys/utsname.h>

#include <any>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <utility>

#ifndef GAME_DEVELOPER_BUILD
#define GAME_DEVELOPER_BUILD 0
#endif

namespace devtools {

namespace {

// "model name": the machine's kind and its host name, as a phone gives its
// model and the name its owner chose.
std::string BotDeviceModel() {
    utsname name{};
    // The fallback keeps the two-word shape of the normal answer.
    if (uname(&name) != 0) return "Unknown Unknown";
    return std::string(name.machine) + " " + name.nodename;
}

// The type must be exactly bool: an int 1 is refused, as is an empty argument list. The throw
// comes before the caller assigns, so the mode keeps its earlier value.
bool BotCommandFlag(const DevModeCommandSignal& signal) {
    if (signal.Args.empty() || signal.Args.front().type() != typeid(bool)) {
        throw std::invalid_argument("the autoplay mode commands take one boolean argument");
    }
    return std::any_cast<bool>(signal.Args.front());
}

const char* BotFlagText(bool flag) { return flag ? "True" : "False"; }

// The promise is taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's local would dangle after the first co_await. Each path settles the
// promise, so whoever waits on it gets either the text or a rejection.
platform::routines::Routine BotCaptureAtEndOfFrame(platform::promise::Promise<std::string> result) {
    co_await platform::routines::WaitForEndOfFrame();
    std::optional<platform::image::Texture2D> captured = platform::render::ScreenCapture::CaptureScreenshotAsTexture();
    if (!captured) {
        result.Reject(std::runtime_error("the screen cannot be captured"));
        co_return;
    }
    result.Resolve(BotScreenshot::Encode(*captured));
}

}  // namespace

BotSystem::BotSystem(BotController& botController, app::SceneManager& sceneManager, ui::WindowManager& windowManager,
                     platform::signals::SignalBus& signalBus, app::IInputManager& inputManager,
                     save::ISaveManager& saveManager, app::GameManager& gameManager, app::AsyncManager& asyncManager,
                     const online::UrlSettings& urlSettings, core::GameVersion gameVersion,
                     analytics::AnalyticsUserProperties& userProperties)
    : _botController(botController),
      _sceneManager(sceneManager),
      _windowManager(windowManager),
      _signalBus(signalBus),
      _inputManager(inputManager),
      _saveManager(saveManager),
      _gameManager(gameManager),
      _asyncManager(asyncManager),
      _urlSettings(urlSettings),
      _gameVersion(std::move(gameVersion)),
      _userProperties(userProperties) {
    // Subscribing comes last, when the members that the handlers use are already initialised.
    Subscribe();
}

BotSystem::~BotSystem() {
    *_alive = false;
    // The listener holds a bare this, so it has to leave the feed before the object is gone, even
    // if the bot was still running. The screenshot callbacks are covered separately: they check
    // whether _alive has expired, which happens when this member is destroyed, and do not read the
    // bool.
    if (_logListener != 0) platform::log::LogFeed::RemoveLogMessageReceived(_logListener);
}

void BotSystem::Subscribe() {
    _signalBus.Subscribe<DevModeCommandSignal>(this, &BotSystem::OnDevModeCommand);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &BotSystem::OnGameStateChanged);
    _signalBus.Subscribe<BotLevelFailedSignal>(this, &BotSystem::OnBotLevelFailed);
    _subscribed = true;
}

void BotSystem::Unsubscribe() {
    // The flag makes a second call do nothing, so Dispose can be called twice.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<DevModeCommandSignal>(this, &BotSystem::OnDevModeCommand);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &BotSystem::OnGameStateChanged);
    _signalBus.TryUnsubscribe<BotLevelFailedSignal>(this, &BotSystem::OnBotLevelFailed);
}

void BotSystem::Dispose() {
    // A running bot would leave its log listener, the screen setting and the
    // time scale behind.
    if (_isEnabled) Disable();
    Unsubscribe();
}

save::ISaveStorage* BotSystem::Profile() const { return _saveManager.GetActiveStorage(); }

// Gives 0 while no storage is active, so a session started then has start level 0.
int BotSystem::CurrentLevel() const {
    save::ISaveStorage* profile = Profile();
    return profile != nullptr ? profile->GetCurrentLevel() : 0;
}

// The mode commands just store a flag. _isAutoRestart is read again when the end of the game is
// reached, so a change affects a running session; _isOneLevelMode is read here only by
// StartAutoplay, so a change waits for the next Autoplay command.
void BotSystem::OnDevModeCommand(const DevModeCommandSignal& signal) {
    using Command = DevModeCommandSignal::ECommand;
    switch (signal.Command) {
        case Command::AutoplayLoopLevel:
            _isOneLevelMode = BotCommandFlag(signal);
            core::LogSystem::Info(std::string("[Autoplay] One level mode = ") + BotFlagText(_isOneLevelMode));
            break;
        case Command::AutoplayRestart:
            _isAutoRestart = BotCommandFlag(signal);
            core::LogSystem::Info(std::string("[Autoplay] Auto restart = ") + BotFlagText(_isAutoRestart));
            break;
        case Command::Autoplay:
            StartAutoplay();
            break;
        default:
            break;
    }
}

void BotSystem::StartAutoplay() {
    // The new id has to exist before the start report below, which carries it. Clearing the
    // counters gives the new session its full allowance for messages the previous one had already
    // used up.
    _sessionId = platform::os::NewGuid();
    _sentMessages.clear();
#if GAME_DEVELOPER_BUILD
    online::ReportInternal::Start(_asyncManager, _urlSettings, _gameVersion.TypedVersion(), _sessionId,
                                  BotDeviceModel())
        .Catch([](std::exception_ptr) {});
    // Heard once: a second start while running must not post every message twice.
    if (_logListener == 0) {
        _logListener = platform::log::LogFeed::AddLogMessageReceived(
            [this](std::string_view text, std::string_view stackTrace, platform::log::LogType type) {
                OnLogMessage(text, stackTrace, type);
            });
    }
#endif
    // Kept for the whole session, because the profile's level moves on as the bot wins;
    // ReachedEndOfGame later compares it with the last level and restores it.
    _startLevel = CurrentLevel();
    if (_isOneLevelMode) {
        _botController.ReplayLevel(_startLevel);
        core::LogSystem::Trace("[Autoplay] Start one level mode: [" + std::to_string(_startLevel) + "]");
    } else {
        // -1 stands for no fixed level, where the other branch names the one to repeat.
        _botController.ReplayLevel(-1);
        core::LogSystem::Trace(std::string("[Autoplay] Start full game mode") +
                               (_isAutoRestart ? " with auto restart from " + std::to_string(_startLevel) : ""));
    }
    // Set last: Tick returns at once until the controller has been told what to play.
    _isEnabled = true;
}

// Does not look at _isEnabled, so calling it on a stopped bot still resets the sleep setting and
// the time scale. Clearing _logListener is what lets the next StartAutoplay listen again.
void BotSystem::Disable() {
    if (_logListener != 0) {
        platform::log::LogFeed::RemoveLogMessageReceived(_logListener);
        _logListener = 0;
    }
    platform::engine::Screen::SetSleepTimeout(platform::engine::SleepTimeout::SystemSetting);
    _isEnabled = false;
    platform::engine::Time::SetTimeScale(1.0f);
}

// The order of the checks matters. The screenshot timer runs first, so a picture can still be
// posted in the frame where a press stops the bot, and it also runs while scenes switch. Since the
// timers count scaled time, at a time scale of 50 the 120 s period passes in 2.4 real seconds.
void BotSystem::Tick() {
    if (!_isEnabled) return;
    if (_screenshotTimer.Tick(-1.0f)) PostScreenshot();
    // A person touching the screen takes the device back.
    if (_inputManager.IsPointerDown()) {
        Disable();
        return;
    }
    if (!_sceneManager.IsReady()) return;
    // This timer is not ticked while the scene manager is unready, so it stands still then. The
    // loading window is tested after it, so a run-out during loading is used up without a step and
    // the next chance comes a full period later.
    if (!_stepTimer.Tick(-1.0f)) return;
    if (_windowManager.IsShowingWindow<ui::LoadingLevelWindow>()) return;
    save::ISaveStorage* profile = Profile();
    const int maxLevel = _gameManager.GetGameSettings().MaxLevel;
    // The run ends only with a profile, at the last level or beyond, in the menu. With MaxLevel
    // 100, level 99 steps on, and so does level 100 until the state is Menu. The null test comes
    // first and guards both the level read and the dereference below.
    if (profile == nullptr || profile->GetCurrentLevel() < maxLevel ||
        _gameManager.GetCurrentState() != save::GameState::Menu) {
        // Repeated at each step, so the screen stays awake even if something else changed the
        // setting in between.
        platform::engine::Screen::SetSleepTimeout(platform::engine::SleepTimeout::NeverSleep);
        _botController.Step();
        return;
    }
    ReachedEndOfGame(*profile, maxLevel);
}

// The finish report goes out before the restart decision, so a session with auto restart posts one
// for each pass through the game, under the same session id.
void BotSystem::ReachedEndOfGame(save::ISaveStorage& profile, int maxLevel) {
#if GAME_DEVELOPER_BUILD
    online::ReportInternal::Finish(_asyncManager, _urlSettings, _sessionId).Catch([](std::exception_ptr) {});
#endif
    if (!_isAutoRestart) {
        Disable();
        return;
    }
    // Restarting there would end the game again at once, at every step.
    if (_startLevel >= maxLevel) {
        core::LogSystem::Error("[Autoplay] Cannot auto restart from " + std::to_string(_startLevel) +
                               ": it is at or past the last level (" + std::to_string(maxLevel) + "); stopped");
        Disable();
        return;
    }
    core::LogSystem::Info("[Autoplay] Is auto restart from " + std::to_string(_startLevel));
    // The bot stays enabled, and from start level 40 with MaxLevel 100 the next check in Tick
    // finds 40 < 100 and steps again.
    profile.SetCurrentLevel(_startLevel);
}

// Returns at once with a pending promise that the routine settles at the end of the frame.
platform::promise::Promise<std::string> BotSystem::GetScreenshotAsync() {
    auto result = platform::promise::Promise<std::string>::Create();
    _asyncManager.StartRoutine(BotCaptureAtEndOfFrame(result));
    return result;
}

void BotSystem::PostScreenshot() {
#if GAME_DEVELOPER_BUILD
    std::weak_ptr<bool> alive = _alive;
    GetScreenshotAsync()
        .Then([this, alive](const std::string& image) {
            // By the time the picture is ready the bot may have been destroyed, so this must come
            // before any use of the members.
            if (alive.expired()) return;
            online::ReportInternal::Screenshot(_asyncManager, _urlSettings, _sessionId,
                                               BotScreenshot::kDataPrefix + image, Metadata())
                .Then([](const online::ReportScreenshotDescription&) {})
                .Catch([](std::exception_ptr) {});
        })
        .Catch([](std::exception_ptr) {});
#endif
}

// Each distinct message is posted at most kMaxSentMessages times until the counters are cleared by
// a new session or a win: the tenth goes out, the eleventh is dropped. Plain logs and warnings are
// sent directly, the other types wait for a screenshot first.
void BotSystem::OnLogMessage(std::string_view text, std::string_view stackTrace, platform::log::LogType type) {
#if GAME_DEVELOPER_BUILD
    using platform::log::LogType;
    // A key seen for the first time is inserted with a count of 0. The count rises before the
    // post, so a post that fails uses up one of the ten too.
    int& sent = _sentMessages[MessageKey(text, stackTrace, type)];
    if (sent >= kMaxSentMessages) return;
    ++sent;
    // Taken now, so the record describes the properties at the time of the message and not when
    // the screenshot is done.
    const std::string metadata = type == LogType::Log ? std::string() : Metadata();
    std::string typeName(platform::log::ToString(type));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : typeName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The callbacks below run after this call has returned, when the viewed text may be gone, so
    // they need copies of their own.
    std::string message(text);
    std::string trace(stackTrace);
    if (type == LogType::Warning || type == LogType::Log) {
        online::ReportInternal::PushLog(_asyncManager, _urlSettings, _sessionId, message, trace, typeName, "", metadata)
            .Catch([](std::exception_ptr) {});
        return;
    }
    // Errors go with a picture of the screen; without it the record is dropped.
    std::weak_ptr<bool> alive = _alive;
    // A copy keeps the picture and its record in the session where the message was logged, even if
    // Autoplay starts another one meanwhile.
    const std::string session = _sessionId;
    GetScreenshotAsync()
        .Then([this, alive, session](const std::string& image) {
            if (alive.expired()) {
                // A rejection skips the next Then and lands in the final Catch, so nothing more is
                // posted.
                return platform::promise::Promise<online::ReportScreenshotDescription>::Rejected(
                    std::runtime_error("the bot is gone"));
            }
            return online::ReportInternal::Screenshot(_asyncManager, _urlSettings, session,
                                                      BotScreenshot::kDataPrefix + image, Metadata());
        })
        .Then([this, alive, session, message, trace, typeName, metadata](
                  const online::ReportScreenshotDescription& screenshot) {
            // Tested again because the upload of the picture takes time, and the bot may have gone
            // during it.
            if (alive.expired()) return;
            online::ReportInternal::PushLog(_asyncManager, _urlSettings, session, message, trace, typeName,
                                            screenshot.id, metadata)
                .Catch([](std::exception_ptr) {});
        })
        .Catch([](std::exception_ptr) {});
#else
    (void)text;
    (void)stackTrace;
    (void)type;
#endif
}

void BotSystem::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (!_isEnabled || signal == nullptr || signal->NewGameState != save::GameState::Victory) return;
    // A win opens a new counting span, so a message that had reached its limit in this level can
    // be posted again in the next one.
    _sentMessages.clear();
    PostLevelResult(false);
}

// Unlike the win handler this neither checks _isEnabled nor clears the message counters.
void BotSystem::OnBotLevelFailed() { PostLevelResult(true); }

void BotSystem::PostLevelResult(bool failed) {
#if GAME_DEVELOPER_BUILD
    using platform::engine::Profiler;
    const std::int64_t managed = Profiler::GetManagedHeapSize();
    const std::int64_t reserved = Profiler::GetTotalReservedMemory();
    const std::int64_t allocated = Profiler::GetTotalAllocatedMemory();
    // Read once, so the performance record and the level record name the same level.
    const int level = CurrentLevel();
    online::ReportInternal::PushPerformance(_asyncManager, _urlSettings, _sessionId, 0, managed, reserved, allocated,
                                            managed + reserved + allocated, 0, level)
        .Catch([](std::exception_ptr) {});
    online::ReportInternal::LevelComplete(_asyncManager, _urlSettings, _sessionId, std::to_string(level), failed,
                                          Metadata())
        .Catch([](std::exception_ptr) {});
#else
    (void)failed;
#endif
}

std::string BotSystem::GetMetadata(const analytics::AnalyticsUserProperties& userProperties) {
    // The ordered kind keeps keys in the order they are inserted; the library's default json
    // object would sort them.
    nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
    for (const auto& [key, value] : userProperties.GetDictionary()) {
        metadata[key] = analytics::AnalyticsUserProperties::Text(value);
    }
    // An indent of -1 gives one line. With the replace handler, invalid UTF-8 in a value becomes
    // the replacement character; the default handler would throw out of whichever report is being
    // built. No properties give {}.
    return metadata.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The type is part of the key, so the same text logged as a warning and as an error is counted
// separately. Hashing keeps the map's keys short however long the stack trace is.
std::string BotSystem::MessageKey(std::string_view text, std::string_view stackTrace, platform::log::LogType type) {
    std::string joined;
    joined.reserve(text.size() + stackTrace.size() + 9);
    joined.append(text).append(stackTrace).append(platform::log::ToString(type));
    return online::MD5::ComputeMD5(joined);
}

}  // namespace devtools

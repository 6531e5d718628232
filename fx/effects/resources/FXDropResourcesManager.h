#pragma once
// The level's resource drops: icons burst from a map position and fly into
// their counters on the gameplay panel (a gold variant for gifts, a live-event
// item to the panel itself), and spends fly from the counters to where the
// resources are used. Visual only: callers change the stock themselves.
//
// Each call starts its own routine on the shared runner (icons 0.05 s
// apart); flights are tween sequences, paused with the game unless the
// tutorial window shows or the level is won. DropResourcesBox opens the
// quick-resources box with its swirl. Dispose stops every drop routine still
// running (they must not touch the pools of a level that is gone) and stops
// listening to the pause; flights already in the air end on their own.
// Main thread only.

#include "fx/effects/resources/FXDroppableResource.h"
#include "level/tasks/records/ResourceStack.h"
#include "meta/events/EventEnums.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace app {
class AsyncManager;
class IGameStateSource;
class InterfaceCamera;
}  // namespace app
namespace level {
class LevelSettingsManager;
}
namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class Template;
}
namespace platform::signals {
class SignalBus;
}
namespace ui {
class GamePlayPanel;
class GameWindowManager;
class UIGameCanvas;
}  // namespace ui

namespace fx {

class AudioManager;
class FXQuickResourcesBox;
class FXSwirlImageEffect;
class IAudioLoader;

class FXDropResourcesManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<
        app::AsyncManager&, ui::UIGameCanvas*, FXDroppableResource::Pool&, IAudioLoader*, AudioManager*,
        platform::signals::SignalBus&, ui::GameWindowManager*, app::InterfaceCamera*, level::LevelSettingsManager*,
        app::IGameStateSource*, platform::di::DiContainer&,
        platform::di::Id<"FXQuickResourcesBox", platform::engine::Template*>,
        platform::di::Id<"FXSwirlImageEffect", platform::engine::Template*>>;

    FXDropResourcesManager(app::AsyncManager& asyncManager, ui::UIGameCanvas* gameCanvas,
                           FXDroppableResource::Pool& resourcePool, IAudioLoader* audioLoader,
                           AudioManager* audioManager, platform::signals::SignalBus& signalBus,
                           ui::GameWindowManager* windowManager, app::InterfaceCamera* interfaceCamera,
                           level::LevelSettingsManager* levelSettingsManager, app::IGameStateSource* gameManager,
                           platform::di::DiContainer& container, platform::engine::Template* boxTemplate,
                           platform::engine::Template* swirlTemplate);
    ~FXDropResourcesManager() override;

    // Virtual for test journals of the callers; the picture only.
    virtual void DropResources(const platform::engine::Vector3& position, const level::ResourceStacks& resources,
                               bool isGold = false, bool withPunch = false);
    virtual void DropEventItem(const platform::engine::Vector3& position, meta::EItemType type);
    virtual void SpendResources(const platform::engine::Vector3& position, const level::ResourceStacks& resources,
                                float time);
    void DropResourcesBox(std::function<void()> animCompleteCallback);

    void Dispose() override;

    // Icons in the air (spawned, flight not ended).
    int Flying() const { return static_cast<int>(_dictionaryFXDroppableResource.size()); }
    // Drop routines still running.
    int Running() const;
    FXQuickResourcesBox* Box() const { return _box.Get(); }
    FXSwirlImageEffect* SwirlImage() const { return _swirlImage.Get(); }

private:
    struct Flight {
        platform::engine::ObjectRef<FXDroppableResource> icon;
        std::uint64_t serial = 0;
        platform::tween::Sequence sequence;
    };
    // One stack's sound: the first icon to reach 0.06 s plays it once, if it has arrived.
    struct StackSound {
        platform::audio::AudioClipPtr clip;
        bool sounded = false;
    };

    platform::routines::Routine DropRoutine(platform::engine::Vector3 position, level::ResourceStacks resources);
    platform::routines::Routine GoldDropRoutine(platform::engine::Vector3 position, level::ResourceStacks resources,
                                                bool withPunch);
    platform::routines::Routine EventItemRoutine(platform::engine::Vector3 position, meta::EItemType type);
    platform::routines::Routine SpendRoutine(platform::engine::Vector3 position, level::ResourceStacks resources,
                                             float time);
    void Start(platform::routines::Routine routine);

    bool IsVisible(level::EResourceType type) const;
    platform::engine::Vector3 CounterOf(level::EResourceType type) const;
    platform::engine::Vector3 PanelPosition() const;
    std::shared_ptr<StackSound> StartSound(level::EResourceType type);
    void PlaySound(const std::shared_ptr<StackSound>& sound);
    FXDroppableResource* Spawn(const platform::engine::Vector3& at, const level::ResourceStack& stack,
                               FXDroppableResource::EType type);
    // Registers the flight; at its end the icon goes back and `landed` runs.
    void Fly(FXDroppableResource* icon, platform::tween::Sequence sequence, std::function<void()> landed = {});
    void OnPauseChanged(bool paused);

    app::AsyncManager& _asyncManager;
    ui::GamePlayPanel* _gamePlayPanel = nullptr;
    FXDroppableResource::Pool& _resourcePool;
    IAudioLoader* _audioLoader;
    AudioManager* _audioManager;
    platform::signals::SignalBus& _signalBus;
    ui::GameWindowManager* _windowManager;
    app::InterfaceCamera* _interfaceCamera;
    level::LevelSettingsManager* _levelSettingsManager;
    app::IGameStateSource* _gameManager;
    platform::engine::ObjectRef<FXQuickResourcesBox> _box;
    platform::engine::ObjectRef<FXSwirlImageEffect> _swirlImage;

    std::vector<Flight> _dictionaryFXDroppableResource;
    std::uint64_t _flightSerial = 0;
    std::vector<platform::routines::RoutineHandle> _routines;
    platform::signals::SubscriptionToken _pauseToken;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace fx

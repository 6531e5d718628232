/*
 * Flies resource icons between map positions and the HUD. The drop and spend calls start a
 * routine, which spawns icons from the pool one at a time, builds a tween sequence for each and
 * passes both to Fly. Fly lists the flight until its sequence completes, then returns the icon and
 * runs the landing action. The pause handler works on the listed flights, Dispose on the list of
 * routines. The resources box stands apart and uses neither list.
 */
#include "fx/effects/resources/FXDropResourcesManager.h"

#include "app/async/AsyncManager.h"
#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/flow/IGameStateSource.h"
#include "app/flow/GameSignals.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"
#include "fx/effects/resources/FXQuickResourcesBox.h"
#include "fx/effects/resources/FXSwirlImageEffect.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/random/UnitPoints.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPanelItem.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/base/ITutorialWindow.h"

#include <algorithm>
#include <utility>

namespace fx {

using level::EResourceType;
using platform::engine::Vector3;
namespace tween = platform::tween;
namespace routines = platform::routines;

namespace {

constexpr float kIconInterval = 0.05f;
constexpr float kSoundAt = 0.06f;

// The number of icons depends on the type alone, not on the amount in the stack: 1 Food and 500
// Food both send seven.
int DropIcons(EResourceType type) { return type == EResourceType::Food || type == EResourceType::Wood ? 7 : 1; }
int SpendIcons(EResourceType type) { return type == EResourceType::Food || type == EResourceType::Wood ? 6 : 1; }

// Level with the map position, under or over the counter.
Vector3 Corner(const Vector3& p, const Vector3& t) { return {t.x, p.y, 0.0f}; }

}  // namespace

// The pointer arguments may be null: without a canvas the icons' HUD end falls back to the origin,
// without level settings no resource drop is shown, and without audio the icons fly silently. The
// box and the swirl are made once here and stay disabled until DropResourcesBox enables them.
FXDropResourcesManager::FXDropResourcesManager(
    app::AsyncManager& asyncManager, ui::UIGameCanvas* gameCanvas, FXDroppableResource::Pool& resourcePool,
    IAudioLoader* audioLoader, AudioManager* audioManager, platform::signals::SignalBus& signalBus,
    ui::GameWindowManager* windowManager, app::InterfaceCamera* interfaceCamera,
    level::LevelSettingsManager* levelSettingsManager, app::IGameStateSource* gameManager,
    platform::di::DiContainer& container, platform::engine::Template* boxTemplate,
    platform::engine::Template* swirlTemplate)
    : _asyncManager(asyncManager),
      _resourcePool(resourcePool),
      _audioLoader(audioLoader),
      _audioManager(audioManager),
      _signalBus(signalBus),
      _windowManager(windowManager),
      _interfaceCamera(interfaceCamera),
      _levelSettingsManager(levelSettingsManager),
      _gameManager(gameManager) {
    platform::engine::SceneObject* boxParent = nullptr;
    if (gameCanvas != nullptr) {
        _gamePlayPanel = gameCanvas->gameObject().GetComponentInChildren<ui::GamePlayPanel>(true);
        boxParent = gameCanvas->GetChildTransform("FXQuickResourcesBox");
    }
    if (swirlTemplate != nullptr) {
        FXSwirlImageEffect& swirl = container.InstantiatePrefabForComponent<FXSwirlImageEffect>(*swirlTemplate, boxParent);
        swirl.Disable();
        _swirlImage = &swirl;
    }
    if (boxTemplate != nullptr) {
        FXQuickResourcesBox& box = container.InstantiatePrefabForComponent<FXQuickResourcesBox>(*boxTemplate, boxParent);
        box.Disable();
        _box = &box;
    }
    if (_signalBus.IsDeclared<app::GamePauseChangedSignal>()) {
        _pauseToken = _signalBus.Subscribe<app::GamePauseChangedSignal>(
            [this](const app::GamePauseChangedSignal& signal) { OnPauseChanged(signal.Flag); });
    }
}

FXDropResourcesManager::~FXDropResourcesManager() = default;

void FXDropResourcesManager::Dispose() {
    for (const routines::RoutineHandle& handle : _routines) _asyncManager.StopRoutine(handle);
    _routines.clear();
    _pauseToken.Reset();
}

int FXDropResourcesManager::Running() const {
    return static_cast<int>(std::count_if(_routines.begin(), _routines.end(),
                                          [this](const auto& handle) { return _asyncManager.IsRunning(handle); }));
}

// Dropping the handles of ended routines first keeps the list from growing with each call. A
// routine can be over before it ever waits, as when the stacks of a drop are all hidden, so the
// new handle is kept only if it still runs.
void FXDropResourcesManager::Start(routines::Routine routine) {
    std::erase_if(_routines, [this](const auto& handle) { return !_asyncManager.IsRunning(handle); });
    routines::RoutineHandle handle = _asyncManager.StartRoutine(std::move(routine));
    if (_asyncManager.IsRunning(handle)) _routines.push_back(handle);
}

// The routine outlives this call, so it gets its own copy of the stacks and takes its parameters
// by value; a reference parameter could dangle after the first wait.
void FXDropResourcesManager::DropResources(const Vector3& position, const level::ResourceStacks& resources,
                                           bool isGold, bool withPunch) {
    if (isGold) {
        Start(GoldDropRoutine(position, level::CopyStacks(resources), withPunch));
    } else {
        Start(DropRoutine(position, level::CopyStacks(resources)));
    }
}

void FXDropResourcesManager::DropEventItem(const Vector3& position, meta::EItemType type) {
    Start(EventItemRoutine(position, type));
}

void FXDropResourcesManager::SpendResources(const Vector3& position, const level::ResourceStacks& resources,
                                            float time) {
    Start(SpendRoutine(position, level::CopyStacks(resources), time));
}

void FXDropResourcesManager::DropResourcesBox(std::function<void()> animCompleteCallback) {
    float y = 0.0f;
    if (_interfaceCamera != nullptr) {
        if (app::CameraView* view = _interfaceCamera->GetView()) y = view->transform().position().y;
    }
    const Vector3 at{0.0f, y, 10000.0f};
    if (FXQuickResourcesBox* box = _box.Get()) box->Enable(at, std::move(animCompleteCallback));
    if (FXSwirlImageEffect* swirl = _swirlImage.Get()) swirl->Enable(at, 1.2f);
}

// Until the level settings are initialized no type counts as visible, so a resource drop made that
// early launches nothing.
bool FXDropResourcesManager::IsVisible(EResourceType type) const {
    if (_levelSettingsManager == nullptr || !_levelSettingsManager->IsInitialized()) return false;
    const auto& visible = _levelSettingsManager->GetLevelSettings().VisibleResourceTypes;
    return std::find(visible.begin(), visible.end(), type) != visible.end();
}

Vector3 FXDropResourcesManager::CounterOf(EResourceType type) const {
    return _gamePlayPanel != nullptr ? _gamePlayPanel->GetItemPosition(type) : Vector3{};
}

Vector3 FXDropResourcesManager::PanelPosition() const {
    return _gamePlayPanel != nullptr ? _gamePlayPanel->transform().position() : Vector3{};
}

// The loader may answer later, so its callback holds the sound weakly: if the routine and its
// sequences have let go of the sound by then, the clip is dropped. Until the callback has run, the
// clip stays empty.
std::shared_ptr<FXDropResourcesManager::StackSound> FXDropResourcesManager::StartSound(EResourceType type) {
    auto sound = std::make_shared<StackSound>();
    if (_audioLoader != nullptr) {
        std::weak_ptr<StackSound> weak = sound;
        _audioLoader->LoadResourcesAudioClipAsync(type, [weak](platform::audio::AudioClipPtr clip) {
            if (auto alive = weak.lock()) alive->clip = std::move(clip);
        });
    }
    return sound;
}

// The icons of a stack share one StackSound, and the first to reach its sound mark sets the flag.
// The flag is set before the clip is checked, so a clip that arrives after that mark is not played
// for this stack.
void FXDropResourcesManager::PlaySound(const std::shared_ptr<StackSound>& sound) {
    if (sound->sounded) return;
    sound->sounded = true;
    if (_audioManager != nullptr && sound->clip) {
        _audioManager->Play(sound->clip, AudioManager::EPlayMode::Single, -1, false, AudioManager::EMixer::Sound, true);
    }
}

FXDroppableResource* FXDropResourcesManager::Spawn(const Vector3& at, const level::ResourceStack& stack,
                                                   FXDroppableResource::EType type) {
    return _resourcePool.Spawn(at, stack, type);
}

// Takes over an icon and its sequence until the landing. The serial, not the icon, identifies the
// flight, because a pooled icon can be out again on a newer flight under the same address.
void FXDropResourcesManager::Fly(FXDroppableResource* icon, tween::Sequence sequence, std::function<void()> landed) {
    const std::uint64_t serial = ++_flightSerial;
    _dictionaryFXDroppableResource.push_back({icon, serial, sequence});
    sequence.OnComplete([this, serial, alive = std::weak_ptr<int>(_alive), landed = std::move(landed)] {
        // Tested before anything is reached through this, since a sequence can complete after the
        // manager has been destroyed.
        if (alive.expired()) return;
        auto it = std::find_if(_dictionaryFXDroppableResource.begin(), _dictionaryFXDroppableResource.end(),
                               [serial](const Flight& flight) { return flight.serial == serial; });
        if (it == _dictionaryFXDroppableResource.end()) return;
        // The icon is read before the erase invalidates the iterator, and the flight is off the
        // list before the landing action runs, so that action may change the list. If the icon
        // object is gone there is nothing to despawn, but the landing action still runs.
        FXDroppableResource* item = it->icon.Get();
        _dictionaryFXDroppableResource.erase(it);
        if (item != nullptr) _resourcePool.Despawn(item);
        if (landed) landed();
    });
}

routines::Routine FXDropResourcesManager::DropRoutine(Vector3 position, level::ResourceStacks resources) {
    for (const level::ResourceStack& stack : resources) {
        if (!IsVisible(stack.ResourceType)) continue;
        std::shared_ptr<StackSound> sound = StartSound(stack.ResourceType);
        const int icons = DropIcons(stack.ResourceType);
        for (int i = 0; i < icons; ++i) {
            FXDroppableResource* icon = Spawn(position, stack, FXDroppableResource::EType::Mixed);
            const Vector3 target = CounterOf(stack.ResourceType);
            // Pulls the path towards the corner. From (0, 0, 0) to (10, 10, 0) the corner is (10,
            // 0, 0) and the midpoint (5, 5, 0); their sum times 0.55 is (8.25, 2.75, 0). The
            // random offset then gives each icon a slightly different path.
            const Vector3 bend =
                (Corner(position, target) + (position + target) * 0.5f) * 0.55f + platform::random::InsideUnitSphere();
            const float angle = i % 2 == 1 ? platform::random::GlobalRandom::Get().Range(30.0f, 360.0f) : 0.0f;
            platform::engine::Transform& t = icon->transform();
            tween::Sequence sequence = tween::Tween::Sequence();
            // Steps of zero length set the starting look without delaying the path. A spend flight
            // fades its image out and shares this pool, so the alpha is put back to 1 here.
            if (platform::ui::Image* image = icon->GetImage()) sequence.Append(tween::DOFade(*image, 1.0f, 0.0f));
            sequence.Append(tween::DOScale(t, 1.5f, 0.0f));
            sequence.Append(tween::DOPath(t, {bend, target}, 0.5f, tween::PathType::CatmullRom, 10));
            sequence.Insert(0.0f, tween::DORotate(t, {0.0f, 0.0f, angle}, 0.4f));
            sequence.InsertCallback(kSoundAt, [this, sound] { PlaySound(sound); });
            Fly(icon, sequence);
            co_await routines::WaitForSeconds(kIconInterval);
        }
    }
}

routines::Routine FXDropResourcesManager::GoldDropRoutine(Vector3 position, level::ResourceStacks resources,
                                                          bool withPunch) {
    for (const level::ResourceStack& stack : resources) {
        if (!IsVisible(stack.ResourceType)) continue;
        std::shared_ptr<StackSound> sound = StartSound(stack.ResourceType);
        const int icons = DropIcons(stack.ResourceType);
        const EResourceType type = stack.ResourceType;
        for (int i = 0; i < icons; ++i) {
            FXDroppableResource* icon = Spawn(position, stack, FXDroppableResource::EType::Golden);
            const Vector3 target = CounterOf(type);
            const float angle = i % 2 == 1 ? platform::random::GlobalRandom::Get().Range(30.0f, 360.0f) : 0.0f;
            platform::engine::Transform& t = icon->transform();
            tween::Sequence sequence = tween::Tween::Sequence();
            sequence.Append(tween::DOScale(t, 1.5f, 0.0f));
            // With the target as its only waypoint the path has no bend, unlike that of
            // DropRoutine.
            sequence.Append(tween::DOPath(t, {target}, 0.5f, tween::PathType::CatmullRom, 10));
            sequence.Insert(0.0f, tween::DORotate(t, {0.0f, 0.0f, angle}, 0.4f));
            sequence.InsertCallback(kSoundAt, [this, sound] { PlaySound(sound); });
            std::function<void()> landed;
            // Of seven icons, numbers 0, 3 and 6 punch the counter when they land; a single icon
            // is number 0 and punches too.
            if (withPunch && i % 3 == 0) {
                // The type is captured by value because the routine, and the stack in its frame,
                // can be gone when the icon lands: the wait after the last launch is 0.05 s, the
                // flight 0.5 s.
                landed = [this, type] {
                    if (_gamePlayPanel == nullptr) return;
                    if (ui::GamePlayPanelItem* item = _gamePlayPanel->GetItem(type)) item->Punch();
                };
            }
            Fly(icon, sequence, std::move(landed));
            co_await routines::WaitForSeconds(kIconInterval);
        }
    }
}

routines::Routine FXDropResourcesManager::EventItemRoutine(Vector3 position, meta::EItemType type) {
    // The item types' names; "Item" + name is the clip and the icon.
    const std::string name = type == meta::EItemType::Key ? "ItemKey" : "Item" + std::to_string(static_cast<int>(type));
    auto sound = std::make_shared<StackSound>();
    if (_audioLoader != nullptr) {
        std::weak_ptr<StackSound> weak = sound;
        _audioLoader->LoadAudioClipAsync(name, [weak](platform::audio::AudioClipPtr clip) {
            if (auto alive = weak.lock()) alive->clip = std::move(clip);
        });
    }
    const Vector3 target = PanelPosition();
    FXDroppableResource* icon = Spawn(position, level::ResourceStack(), FXDroppableResource::EType::Mixed);
    icon->Spawned(position, name);
    const Vector3 bend =
        (Corner(position, target) + (position + target) * 0.5f) * 0.55f + platform::random::InsideUnitSphere();
    platform::engine::Transform& t = icon->transform();
    tween::Sequence sequence = tween::Tween::Sequence();
    if (platform::ui::Image* image = icon->GetImage()) sequence.Append(tween::DOFade(*image, 1.0f, 0.0f));
    sequence.Append(tween::DOScale(t, 1.5f, 0.0f));
    sequence.Append(tween::DOPath(t, {bend, target}, 0.5f, tween::PathType::CatmullRom, 10));
    sequence.InsertCallback(kSoundAt, [this, sound] { PlaySound(sound); });
    Fly(icon, sequence);
    // Without a co_await in its body this function would not be a coroutine. The flight itself
    // does not depend on the wait, as it is already in the list kept by Fly.
    co_await routines::WaitForSeconds(kIconInterval);
}

// Runs the other way, from the counter to the map position, and does not leave out hidden types.
// The time is that of one flight, not of the whole: six icons with a time of 1 s are done after
// about 1.25 s.
routines::Routine FXDropResourcesManager::SpendRoutine(Vector3 position, level::ResourceStacks resources, float time) {
    for (const level::ResourceStack& stack : resources) {
        std::shared_ptr<StackSound> sound = StartSound(stack.ResourceType);
        const int icons = SpendIcons(stack.ResourceType);
        for (int i = 0; i < icons; ++i) {
            const Vector3 counter = CounterOf(stack.ResourceType);
            FXDroppableResource* icon = Spawn(counter, stack, FXDroppableResource::EType::Simple);
            const Vector3 bend =
                (Corner(position, counter) + (position + counter) * 0.5f) * 0.5f + platform::random::InsideUnitSphere();
            platform::engine::Transform& t = icon->transform();
            tween::Sequence sequence = tween::Tween::Sequence();
            platform::ui::Image* image = icon->GetImage();
            if (image != nullptr) sequence.Append(tween::DOFade(*image, 1.0f, 0.0f));
            sequence.Append(tween::DOScale(t, 1.5f, 0.0f));
            sequence.Append(tween::DOPath(t, {bend, position}, time, tween::PathType::CatmullRom, 10));
            sequence.Insert(0.0f, tween::DORotate(t, {0.0f, 0.0f, 30.0f}, 0.4f));
            // The fade fills the last fifth of the path: with a time of 1 s it starts at 0.8 s and
            // lasts 0.2 s, so the icon is fully transparent as it arrives.
            if (image != nullptr) sequence.Insert(time * 0.8f, tween::DOFade(*image, 0.0f, time * 0.2f));
            sequence.InsertCallback(kSoundAt, [this, sound] { PlaySound(sound); });
            Fly(icon, sequence);
            co_await routines::WaitForSeconds(kIconInterval);
        }
    }
}

// Flights stand still only in a pause without a tutorial window and outside a won level; any other
// signal, the end of a pause included, sets them playing. The choice is made when the signal
// arrives, so a tutorial window that opens later does not by itself change it.
void FXDropResourcesManager::OnPauseChanged(bool paused) {
    const bool tutorial = _windowManager != nullptr && ui::ITutorialWindow::IsShowingIn(*_windowManager);
    const bool won = _gameManager != nullptr && _gameManager->GetCurrentState() == save::GameState::Victory;
    const bool stand = paused && !tutorial && !won;
    for (Flight& flight : _dictionaryFXDroppableResource) {
        if (stand) {
            flight.sequence.Pause();
        } else {
            flight.sequence.Play();
        }
    }
}

}  // namespace fx

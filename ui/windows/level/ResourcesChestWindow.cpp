/*
 * Runs the resource chest screen, from collecting resources to paying out the rewards. Show loads
 * the saved count, AddResource raises it, and OnFxComplete either closes the window or, at the
 * threshold, brings in the continue button. The first continue click goes to OpenChest, which ends
 * in ApplyRewards; the next one runs FadeAwardsOut, which closes the window. The steps are chained
 * through tween and animation callbacks, so a helper that finds its object missing still has to
 * call the next step. _resourcesCount is the working copy of the count, and Hide writes it back to
 * the profile.
 */
#include "ui/windows/level/ResourcesChestWindow.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/chestitems/FXChestItem.h"
#include "fx/effects/chestitems/FXChestItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/EnergyStorageGuid.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/chests/IChestManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/windows/level/ResourcesChestWindowShownSignal.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <algorithm>
#include <map>
#include <utility>

namespace ui {

using core::ChestSetItemType;
using platform::anim::SkeletonGraphic;
using platform::engine::ObjectRef;
using platform::engine::SceneObject;
using platform::engine::Vector3;
namespace tween = platform::tween;
using UIClip = fx::AudioUIHandler::EUIAudioClip;

namespace {

float SkeletonAlpha(const SkeletonGraphic* graphic) {
    return graphic != nullptr && graphic->skeleton() != nullptr ? graphic->skeleton()->color().a : 0.0f;
}

// Starts from white, so any tint on the skeleton is lost. FadeSkeleton differs here: it keeps the
// current red, green and blue and changes alpha only.
void SetSkeletonAlpha(SkeletonGraphic* graphic, float alpha) {
    if (graphic == nullptr || graphic->skeleton() == nullptr) return;
    platform::engine::Color color = platform::engine::Color::white();
    color.a = alpha;
    graphic->skeleton()->SetColor(color);
}

// A skeleton without data still takes the fade's time, so what follows keeps its pace.
tween::Tween FadeSkeleton(SkeletonGraphic* graphic, float alpha, float duration) {
    // The graphic can be destroyed while the tween runs, so both lambdas ask the reference again
    // on each call instead of holding the raw pointer.
    ObjectRef<SkeletonGraphic> ref(graphic);
    tween::Tween fade = tween::Tween::To([ref] { return SkeletonAlpha(ref.Get()); },
                                         [ref](float value) {
                                             SkeletonGraphic* live = ref.Get();
                                             if (live == nullptr || live->skeleton() == nullptr) return;
                                             platform::engine::Color color = live->skeleton()->color();
                                             color.a = value;
                                             live->skeleton()->SetColor(color);
                                         },
                                         alpha, duration);
    if (graphic != nullptr) fade.SetTarget(*graphic);
    return fade;
}

void SetTextAlpha(platform::ui::Text* text, float alpha) {
    if (text == nullptr) return;
    platform::engine::Color color = text->color();
    color.a = alpha;
    text->SetColor(color);
}

// Takes the first skeleton found under the slot. The true argument includes inactive children,
// which matters because slots without an award are switched off.
SkeletonGraphic* GlowOf(const platform::ui::RectTransform* slot) {
    return slot != nullptr ? slot->gameObject().GetComponentInChildren<SkeletonGraphic>(true) : nullptr;
}

}  // namespace

// The window manager and the signal bus are required and come as references. The other services
// may be null, and the code tests them before use, falling back to zero counts, raw text keys or a
// skipped step.
void ResourcesChestWindow::Construct(GameWindowManager& windowManager, platform::signals::SignalBus& signalBus,
                                     core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                                     meta::IChestManager* chestManager, meta::ICoinManager* coinManager,
                                     meta::IEnergyManager* energyManager, fx::AudioManager* audioManager,
                                     fx::FXChestItemManager* fxChestItemManager, app::AsyncManager* asyncManager,
                                     app::InterfaceCamera* interfaceCamera, UIGameCanvas* uiGameCanvas,
                                     analytics::IGameAnalyticsGroup* gameAnalyticsGroup) {
    _windowManager = &windowManager;
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    _saveManager = saveManager;
    _chestManager = chestManager;
    _coinManager = coinManager;
    _energyManager = energyManager;
    _audioManager = audioManager;
    _fxChestItemManager = fxChestItemManager;
    _asyncManager = asyncManager;
    _interfaceCamera = interfaceCamera;
    _uiGameCanvas = uiGameCanvas;
    _gameAnalyticsGroup = gameAnalyticsGroup;

    // A group already on the object is reused, and one is added only if there is none. Show and
    // Hide dereference _canvasGroup without a check, so it must be set from here on.
    _canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    _canvasGroup->SetAlpha(0.0f);
    windowManager.RegisterWindow(*this);
    Localize();
    // The sound is a second listener beside the action, so each button holds two tokens, and
    // OnDestroy has to empty both.
    auto clickSound = [this] { _signalBus->TryFire(fx::UIAudioPlaySignal{UIClip::ButtonClick}); };
    if (platform::ui::Button* button = _continueButton.Get()) {
        _continueClick = button->onClick().Add([this] { OnContinueClick(); });
        _continueSound = button->onClick().Add(clickSound);
    }
    if (platform::ui::Button* button = _skipButton.Get()) {
        _skipClick = button->onClick().Add([this] { OnSkipClick(); });
        _skipSound = button->onClick().Add(clickSound);
    }
    if (signalBus.IsDeclared<app::LocalizationChangedSignal>()) {
        _localizationChanged = signalBus.Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
    }
}

// Collects the slots and puts everything into its hidden starting state. Show, AddResource and
// OnFxComplete measure against the threshold read at the end, so this must run before them.
void ResourcesChestWindow::Initialize() {
    _awardsSlots.clear();
    if (SceneObject* container = _slotsContainer.Get()) {
        for (platform::ui::RectTransform* rect : container->GetComponentsInChildren<platform::ui::RectTransform>(true)) {
            // The search also returns the container's own rect, which is not a slot. Every other
            // rect below it becomes one, including nested ones.
            if (&rect->gameObject() == container) continue;
            _awardsSlots.emplace_back(rect);
            SetSkeletonAlpha(GlowOf(rect), 0.0f);
        }
    }
    // Kept the same length as _awardsSlots, because OnItemLanded uses one index for both.
    _slotLit.assign(_awardsSlots.size(), false);
    SetSkeletonAlpha(_chestGlow.Get(), 0.0f);
    if (platform::ui::Text* header = _headerText.Get()) {
        SetTextAlpha(header, 0.0f);
        header->gameObject().SetActive(false);
    }
    // The whole bar is the parent of the fill image, so the parent is switched rather than the
    // fill itself. Show brings it back once the chest is idle.
    if (platform::ui::Image* fill = _progressBarFill.Get(); fill != nullptr && fill->gameObject().parent() != nullptr) {
        fill->gameObject().parent()->SetActive(false);
    }
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    gameObject().SetActive(false);
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int serial = profile != nullptr ? profile->GetResourceChestSerialNumber() : 0;
    _resourcesThreshold = _chestManager != nullptr ? _chestManager->GetResourcesChestThreshold(serial) : 0;
}

void ResourcesChestWindow::Localize() {
    if (platform::ui::Text* text = _headerText.Get()) text->SetText(Text("header"));
    if (platform::ui::Text* text = _continueText.Get()) text->SetText(Text("continue"));
    if (platform::ui::Text* text = _skipText.Get()) text->SetText(Text("skip"));
}

// Without a localization system the full key itself is shown, prefix included.
std::string ResourcesChestWindow::Text(std::string_view key) const {
    const std::string full = _localKitPreffix + std::string(key);
    return _localizationSystem != nullptr ? _localizationSystem->_(full) : full;
}

// Resets the controls and starts the entrance. The order on screen is: chest arrives, glow fades
// in, progress bar appears, skip button pops in, and only then is _isReady set.
void ResourcesChestWindow::Show(std::vector<std::any>) {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    _resourcesCount = static_cast<float>(profile != nullptr ? profile->GetResourceChestItemsCount() : 0);
    WriteCount();
    UpdateFill();

    if (platform::ui::Button* button = _continueButton.Get()) button->gameObject().SetActive(false);
    if (platform::ui::Text* caption = _continueText.Get()) {
        caption->gameObject().SetActive(false);
        // PopIn animates from whatever scale the object has, so it is set small here.
        // PopOutThenHide ends on the same 0.2, which keeps repeated pop-ins alike.
        caption->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    }
    if (platform::ui::Button* button = _skipButton.Get()) {
        button->gameObject().SetActive(false);
        button->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    }
    PlayClip(_chestIncoming, true);

    // Must run exactly when the arrival is over: as the start callback of the queued idle
    // animation, or directly when there is no chest skeleton to wait for. Without the direct call
    // the bar and the skip button would never appear.
    auto whenIdle = [this] {
        FadeSkeleton(_chestGlow.Get(), 1.0f, 0.5f).OnComplete([this] {
            if (platform::ui::Image* fill = _progressBarFill.Get();
                fill != nullptr && fill->gameObject().parent() != nullptr) {
                fill->gameObject().parent()->SetActive(true);
            }
            platform::ui::Button* skip = _skipButton.Get();
            PopIn(skip != nullptr ? &skip->gameObject() : nullptr, [this] { _isReady = true; });
        });
    };
    SkeletonGraphic* chest = _chestAnimation.Get();
    if (chest != nullptr) chest->gameObject().SetActive(true);
    if (chest != nullptr && chest->animationState() != nullptr) {
        chest->animationState()->SetAnimation(0, "box-incoming", false);
        chest->animationState()->AddAnimation(0, "box-idle", true, 0.0f).AddStart([whenIdle](auto&) { whenIdle(); });
    } else {
        whenIdle();
    }

    // A hide still fading would switch the object off once completed: complete it first.
    tween::Complete(*_canvasGroup);
    gameObject().SetActive(true);
    tween::DOFade(*_canvasGroup, 1.0f, 0.2f).SetTarget(*_canvasGroup);
    _signalBus->TryFire(ResourcesChestWindowShownSignal{});
}

// Saves the count and fades out for 0.2 seconds. The object stays active until the fade ends, so
// IsShowing still answers true during that time.
void ResourcesChestWindow::Hide() {
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        // The cast drops any fraction, so a count of 7.9 is saved as 7.
        profile->SetResourceChestItemsCount(static_cast<std::int32_t>(_resourcesCount));
    }
    tween::Complete(*_canvasGroup);
    // The fade may finish after the window object is gone, so the callback holds a reference that
    // it checks instead of this.
    ObjectRef<SceneObject> object(&gameObject());
    tween::DOFade(*_canvasGroup, 0.0f, 0.2f).SetTarget(*_canvasGroup).OnComplete([object] {
        if (SceneObject* live = object.Get()) live->SetActive(false);
    });
}

bool ResourcesChestWindow::IsShowing() const { return gameObject().activeSelf(); }

// Looks at the button's own active flag, not at its parents. The button is switched on only after
// its caption has popped in, and goes off again on the click.
bool ResourcesChestWindow::IsContinueButtonAviable() const {
    const platform::ui::Button* button = _continueButton.Get();
    return button != nullptr && button->gameObject().activeSelf();
}

void ResourcesChestWindow::ToggleUI(bool flag) {
    if (_uiGameCanvas != nullptr) _uiGameCanvas->ToggleUI(flag, true);
}

// The fraction is cut for display: 7.6 of 10 reads "7/10".
void ResourcesChestWindow::WriteCount() {
    if (platform::ui::Text* text = _resourcesCountText.Get()) {
        text->SetText(std::to_string(static_cast<int>(_resourcesCount)) + "/" + std::to_string(_resourcesThreshold));
    }
}

void ResourcesChestWindow::UpdateFill() {
    platform::ui::Image* fill = _progressBarFill.Get();
    if (fill == nullptr) return;
    // A threshold of 0 (no table) shows a full bar instead of dividing by it.
    const float share = _resourcesThreshold > 0 ? _resourcesCount / static_cast<float>(_resourcesThreshold) : 1.0f;
    // Resources can overshoot the threshold, so the share is capped: 12 of 10 gives 1.2 and shows
    // as 1.
    fill->SetFillAmount(std::min(share, 1.0f));
}

void ResourcesChestWindow::PlayClip(const std::string& clip, bool ignorePause) {
    if (_audioManager == nullptr || clip.empty()) return;
    _audioManager->Play(clip, fx::AudioManager::EPlayMode::Single, -1.0f, ignorePause, fx::AudioManager::EMixer::Sound);
}

// Plays a one-shot animation on track 0 and queues the looping idle behind it. With armTimer the
// five-second countdown for Update starts when the idle does, so the length of the first jump is
// not counted in.
void ResourcesChestWindow::PlayChest(std::string_view track, bool armTimer) {
    auto arm = [this] {
        _timer.Restart(5.0f);
        _isOnTimer = true;
    };
    SkeletonGraphic* chest = _chestAnimation.Get();
    // With no skeleton there is no idle start to wait for, so the timer is armed at once and
    // Update keeps its rhythm.
    if (chest == nullptr || chest->animationState() == nullptr) {
        if (armTimer) arm();
        return;
    }
    chest->animationState()->SetAnimation(0, track, false);
    platform::anim::TrackEntry& idle = chest->animationState()->AddAnimation(0, "box-idle", true, 0.0f);
    if (armTimer) idle.AddStart([arm](auto&) { arm(); });
}

// Shows the object with a double bounce: 0.1 + 0.05 seconds, a pause of 0.1, then 0.2 + 0.2, which
// makes 0.65 seconds before the follow-up runs. A null object runs the follow-up immediately, so a
// missing button does not break the chain.
void ResourcesChestWindow::PopIn(SceneObject* object, std::function<void()> then) {
    if (object == nullptr) {
        if (then) then();
        return;
    }
    object->SetActive(true);
    platform::engine::Transform& t = object->transform();
    tween::Sequence sequence = tween::Tween::Sequence();
    sequence.Append(tween::DOScale(t, 1.2f, 0.1f));
    sequence.Append(tween::DOScale(t, 1.0f, 0.05f));
    sequence.AppendInterval(0.1f);
    sequence.Append(tween::DOScale(t, 1.2f, 0.2f));
    sequence.Append(tween::DOScale(t, 1.0f, 0.2f));
    sequence.SetTarget(t);
    if (then) sequence.OnComplete(std::move(then));
}

// Mirrors PopIn in 0.15 seconds: a short swell to 1.2, then down to 0.2. The object is switched
// off before the follow-up runs, so a follow-up that closes the window finds it already hidden.
void ResourcesChestWindow::PopOutThenHide(SceneObject* object, std::function<void()> then) {
    if (object == nullptr) {
        if (then) then();
        return;
    }
    platform::engine::Transform& t = object->transform();
    ObjectRef<SceneObject> ref(object);
    tween::Sequence sequence = tween::Tween::Sequence();
    sequence.Append(tween::DOScale(t, 1.2f, 0.05f));
    sequence.Append(tween::DOScale(t, 0.2f, 0.1f));
    sequence.SetTarget(t);
    sequence.OnComplete([ref, then = std::move(then)] {
        // The object may have been destroyed during the tween, but the follow-up still has to run,
        // so it stands outside this test.
        if (SceneObject* live = ref.Get()) live->SetActive(false);
        if (then) then();
    });
}

void ResourcesChestWindow::CloseThroughManager() {
    // Through the manager, so its opened list and the pause follow.
    if (_windowManager != nullptr) {
        _windowManager->Hide(*this);
    } else {
        Hide();
    }
}

// Adds to the in-memory count only; nothing reaches the profile until Hide.
void ResourcesChestWindow::AddResource(float amount) {
    _resourcesCount += amount;
    PlayClip(_chestAddResource, true);
    UpdateFill();
    // The chest bumps only while it is not yet full. At the threshold the bump is left out, and
    // OnFxComplete answers with the jump animation instead.
    if (_resourcesCount < static_cast<float>(_resourcesThreshold)) {
        if (SkeletonGraphic* chest = _chestAnimation.Get()) {
            platform::engine::Transform& t = chest->transform();
            // Resources can arrive faster than one bump lasts. Finishing the old bump first brings
            // the chest back to scale 1, so that two sequences do not pull on the same transform.
            tween::Complete(t);
            tween::Sequence bump = tween::Tween::Sequence();
            bump.Append(tween::DOScale(t, Vector3{_punchScale, _punchScale, 1.0f}, _punchTime));
            bump.Append(tween::DOScale(t, 1.0f, _punchTime));
            bump.SetTarget(t);
        }
    }
    WriteCount();
}

// Decides what follows once the resources are in. Below the threshold the window closes after the
// skip button has gone; otherwise the chest stays and waits for a continue click.
void ResourcesChestWindow::OnFxComplete() {
    platform::ui::Button* skip = _skipButton.Get();
    SceneObject* skipObject = skip != nullptr ? &skip->gameObject() : nullptr;
    if (_resourcesCount < static_cast<float>(_resourcesThreshold)) {
        PopOutThenHide(skipObject, [this] { CloseThroughManager(); });
        return;
    }
    // Strictly one after another: skip button out, caption in, and only then the clickable button.
    // A click therefore cannot come while the caption is still bouncing in.
    PopOutThenHide(skipObject, [this] {
        platform::ui::Text* caption = _continueText.Get();
        PopIn(caption != nullptr ? &caption->gameObject() : nullptr, [this] {
            if (platform::ui::Button* button = _continueButton.Get()) button->gameObject().SetActive(true);
        });
    });
    if (platform::ui::Image* fill = _progressBarFill.Get(); fill != nullptr && fill->gameObject().parent() != nullptr) {
        fill->gameObject().parent()->SetActive(false);
    }
    PlayClip(_chestJump, true);
    PlayChest("box-jump", true);
    // The surplus carries over to the next chest: 12 with a threshold of 10 leaves 2, which Hide
    // then saves. This must come after the comparison above, which needs the full count.
    _resourcesCount -= static_cast<float>(_resourcesThreshold);
}

// Repeats the jump while the player has not opened the chest. The timer is restarted here
// directly, so PlayChest gets false and does not arm it a second time.
void ResourcesChestWindow::Update() {
    if (!_isOnTimer || !_timer.Tick()) return;
    PlayClip(_chestJump, false);
    PlayChest("box-jump", false);
    _timer.Restart(5.0f);
}

void ResourcesChestWindow::OnSkipClick() {
    platform::ui::Button* skip = _skipButton.Get();
    PopOutThenHide(skip != nullptr ? &skip->gameObject() : nullptr);
}

// Serves both clicks and tells them apart by _isOpened. The button is switched off first, so that
// one press cannot trigger the step twice; it comes back after the rewards have landed.
void ResourcesChestWindow::OnContinueClick() {
    if (platform::ui::Button* button = _continueButton.Get()) button->gameObject().SetActive(false);
    platform::ui::Text* caption = _continueText.Get();
    PopOutThenHide(caption != nullptr ? &caption->gameObject() : nullptr);
    if (!_isOpened) {
        OpenChest();
        return;
    }
    platform::routines::Routine routine = FadeAwardsOut();
    // The async manager is preferred as the runner. The routine may then outlive the window, which
    // is why FadeAwardsOut checks its own reference after each wait.
    if (_asyncManager != nullptr) {
        _asyncManager->StartRoutine(std::move(routine));
    } else {
        platform::routines::StartRoutine(*this, std::move(routine));
    }
}

// Falls back to the window's position without a chest, and to plain world coordinates without a
// camera. OpenChest uses the same camera rule for the slots, so start and end points stay in one
// space.
Vector3 ResourcesChestWindow::ChestScreenPosition() const {
    const SkeletonGraphic* chest = _chestAnimation.Get();
    const Vector3 world = chest != nullptr ? chest->transform().position() : transform().position();
    app::CameraView* view = _interfaceCamera != nullptr ? _interfaceCamera->GetView() : nullptr;
    platform::engine::Camera* camera = view != nullptr ? view->GetEngineView() : nullptr;
    return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

// Fixes the contents of the chest, then plays the opening. The reward list, the analytics call and
// the new serial number are done before any animation, whereas the rewards themselves are granted
// in ApplyRewards after the items have landed.
void ResourcesChestWindow::OpenChest() {
    // Stops the repeated jumps, since a jump from Update would replace the explosion on track 0.
    _isOnTimer = false;
    _isOpened = true;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // The reward belongs to the serial number before the increase further down. Raising it first
    // would hand out the next chest's contents.
    const int serial = profile != nullptr ? profile->GetResourceChestSerialNumber() : 0;
    _chestItems = _chestManager != nullptr ? _chestManager->GetResourcesReward(serial) : std::vector<meta::ChestSetItem>{};
    if (_gameAnalyticsGroup != nullptr && _chestManager != nullptr) {
        _gameAnalyticsGroup->ResourceChestRewardReceived(_chestManager->ConvertIntoAnalyticItems(_chestItems));
    }
    _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::ResourceChestReceived, 1, {}});
    if (profile != nullptr) profile->IncreaseResourceChestSerialNumber();

    const Vector3 chestPosition = ChestScreenPosition();
    // Slot i stands for item i. With 3 items and 5 slots, slots 0 to 2 are shown and 3 and 4 are
    // switched off.
    for (std::size_t i = 0; i < _awardsSlots.size(); ++i) {
        if (platform::ui::RectTransform* slot = _awardsSlots[i].Get()) slot->gameObject().SetActive(i < _chestItems.size());
    }
    if (SceneObject* container = _slotsContainer.Get()) {
        // Switching slots on and off changes the layout. Without an immediate rebuild, the
        // positions read below would still be those of the old arrangement.
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    }
    app::CameraView* view = _interfaceCamera != nullptr ? _interfaceCamera->GetView() : nullptr;
    platform::engine::Camera* camera = view != nullptr ? view->GetEngineView() : nullptr;
    _slotsPositions.clear();
    for (const auto& ref : _awardsSlots) {
        platform::ui::RectTransform* slot = ref.Get();
        // Hidden slots are left out, so the list holds targets only for slots that are showing an
        // award.
        if (slot == nullptr || !slot->gameObject().activeSelf()) continue;
        Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(slot->transform().position())
                                           : slot->transform().position();
        screen.z = 0.0f;
        _slotsPositions.push_back(screen);
    }
    // Cleared for this opening, before any item can land and call OnItemLanded.
    _slotLit.assign(_awardsSlots.size(), false);

    FadeSkeleton(_chestGlow.Get(), 0.0f, 0.2f).OnComplete([this, chestPosition] {
        PlayClip(_chestExplosion, true);
        // Runs when the explosion animation completes, or at once if the chest has no skeleton;
        // the rewards hang on it, so both branches below must call it.
        auto exploded = [this, chestPosition] {
            if (SkeletonGraphic* chest = _chestAnimation.Get()) chest->gameObject().SetActive(false);
            if (platform::ui::Text* header = _headerText.Get()) {
                header->gameObject().SetActive(true);
                tween::DOFade(*header, 1.0f, 0.5f).SetTarget(*header);
            }
            auto allLanded = [this] {
                ApplyRewards();
                platform::ui::Text* caption = _continueText.Get();
                PopIn(caption != nullptr ? &caption->gameObject() : nullptr, [this] {
                    if (platform::ui::Button* button = _continueButton.Get()) button->gameObject().SetActive(true);
                });
            };
            // The manager gets two callbacks: OnItemLanded for single items, and allLanded for the
            // payout. With no manager allLanded is called directly, so the player still receives
            // the rewards, only without the flight.
            if (_fxChestItemManager != nullptr) {
                _fxChestItemManager->SpawnItem(chestPosition, _chestItems, _slotsPositions, allLanded, 1.0f,
                                               [this](const meta::ChestSetItem& item) { OnItemLanded(item); });
            } else {
                allLanded();
            }
        };
        SkeletonGraphic* chest = _chestAnimation.Get();
        if (chest != nullptr && chest->animationState() != nullptr) {
            chest->animationState()->SetAnimation(0, "box-explosion", false).AddComplete([exploded](auto&) {
                exploded();
            });
        } else {
            exploded();
        }
    });
}

// Lights the glow of the slot that belongs to the landed item. The callback brings the item but no
// index, so the slot is found by comparing items.
void ResourcesChestWindow::OnItemLanded(const meta::ChestSetItem& item) {
    for (std::size_t i = 0; i < _chestItems.size() && i < _awardsSlots.size(); ++i) {
        // Lit slots are skipped so that equal items get one slot each: with two identical items,
        // the first landing lights slot 0 and the second lights slot 1.
        if (_slotLit[i] || !(_chestItems[i] == item)) continue;
        _slotLit[i] = true;
        FadeSkeleton(GlowOf(_awardsSlots[i].Get()), 1.0f, 0.3f);
        return;
    }
}

void ResourcesChestWindow::ApplyRewards() {
    std::map<ChestSetItemType, int> sums;
    // Adds up the counts by type, so 50 and 30 coins become one payment of 80. Looking up an
    // absent type below yields 0, and the checks for more than 0 then skip it.
    for (const meta::ChestSetItem& item : _chestItems) sums[item.ItemType] += item.Count;
    const int coins = sums[ChestSetItemType::Coin];
    if (coins > 0) {
        if (_coinManager != nullptr) _coinManager->Increase(coins, true);
        _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::CoinRewardReceived, coins, {}});
    }
    if (_energyManager != nullptr) {
        if (sums[ChestSetItemType::LifeIncreaseMax] > 0) _energyManager->IncreaseMaximumEnergy();
        if (const int minutes = sums[ChestSetItemType::LifeInfinity]; minutes > 0) {
            // The count is in minutes and is passed on divided by 60, so 90 becomes 1.5. The float
            // cast keeps the fraction.
            _energyManager->AddInfinityEnergy(static_cast<float>(minutes) / 60.0f);
        }
        if (const int packs = sums[ChestSetItemType::LifeRestore]; packs > 0) RestoreLives(packs);
    }
    if (_chestManager != nullptr) _chestManager->ApplyChest(_chestItems, core::EChestType::ResourcesChest);
}

// Turns packs into energy, as many as the gap takes, and stores the rest. One pack is worth the
// energy of one game. The gap is divided rounding up: with perGame 5 and missing 7, (7 + 4) / 5
// gives 2, so 3 packs restore 10 and store 1. ApplyRewards has already checked _energyManager for
// null.
void ResourcesChestWindow::RestoreLives(int packs) {
    const int perGame = _energyManager->EnergyPerGame();
    // Full or unlimited energy has no gap to fill, so all packs go to storage.
    if (_energyManager->IsFull() || _energyManager->IsInfinity()) {
        StoreLifePacks(packs);
        return;
    }
    const int missing = _energyManager->GetMaximumEnergy() - _energyManager->GetCurrentEnergy();
    // A game that costs no lives fills nothing: every pack is stored.
    const int used = perGame > 0 ? std::min(packs, (missing + perGame - 1) / perGame) : 0;
    if (used > 0) _energyManager->RestoreEnergy(used * perGame);
    int left = packs - used;
    // If the gap was at most half a pack, one pack is stored on top. With perGame 5 the limit is 5
    // / 2 = 2: missing 2 with 1 pack restores 5 and still stores 1, while missing 3 stores none.
    if (perGame > 0 && missing <= perGame / 2) ++left;
    StoreLifePacks(left);
}

// Fires one signal per pack, each with its own new id and the energy of one game, so the packs are
// separate entries and not one large one.
void ResourcesChestWindow::StoreLifePacks(int packs) {
    const int perGame = _energyManager->EnergyPerGame();
    for (int i = 0; i < packs; ++i) {
        _signalBus->TryFire(meta::PushEnergyToStorageSignal{
            meta::NewEnergyStorageGuid(), meta::EnergyStorage::ESourceType::ResourcesChest, {}, perGame});
    }
}

// Clears the opened chest away in order: header, then the items one by one, then the remaining
// glows, then the closing signals. The window can be destroyed during any wait, so self is tested
// after each one before a member is touched.
platform::routines::Routine ResourcesChestWindow::FadeAwardsOut() {
    ObjectRef<ResourcesChestWindow> self(this);
    if (platform::ui::Text* header = _headerText.Get()) tween::DOFade(*header, 0.0f, 0.5f).SetTarget(*header);
    auto headerGone = [self] {
        const ResourcesChestWindow* window = self.Get();
        const platform::ui::Text* header = window != nullptr ? window->_headerText.Get() : nullptr;
        // A vanished window or header counts as faded, so the wait ends and the check after it can
        // leave the routine.
        return header == nullptr || header->color().a < 0.05f;
    };
    co_await platform::routines::WaitUntil(headerGone);
    if (self.Get() == nullptr) co_return;

    std::vector<ObjectRef<fx::FXChestItem>> items;
    if (_fxChestItemManager != nullptr) {
        // Copied into checked references, because items can be destroyed while the loop below is
        // suspended.
        for (fx::FXChestItem* item : _fxChestItemManager->GetCurrentItems()) items.emplace_back(item);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < _awardsSlots.size()) FadeSkeleton(GlowOf(_awardsSlots[i].Get()), 0.0f, 0.25f);
        fx::FXChestItem* item = items[i].Get();
        platform::ui::CanvasGroup* group = item != nullptr ? item->GetCanvasGroup() : nullptr;
        // An item that is gone or has no canvas group is passed over without a wait; the fade of
        // its slot's glow has already been started.
        if (group == nullptr) continue;
        tween::DOFade(*group, 0.0f, 0.2f).SetTarget(*group);
        ObjectRef<platform::ui::CanvasGroup> groupRef(group);
        auto faded = [groupRef] {
            const platform::ui::CanvasGroup* live = groupRef.Get();
            return live == nullptr || live->alpha() < 0.05f;
        };
        // Waiting inside the loop is what makes the items leave one after another. The next one
        // starts as soon as this one is below 0.05.
        co_await platform::routines::WaitUntil(faded);
        if (self.Get() == nullptr) co_return;
    }
    // The glow fades take 0.25 seconds against 0.2 for the items, so the last glow can still be
    // visible when the loop ends.
    auto glowsOut = [self] {
        const ResourcesChestWindow* window = self.Get();
        if (window == nullptr) return true;
        return std::all_of(window->_awardsSlots.begin(), window->_awardsSlots.end(),
                           [](const auto& slot) { return SkeletonAlpha(GlowOf(slot.Get())) < 0.05f; });
    };
    co_await platform::routines::WaitUntil(glowsOut);
    if (self.Get() == nullptr) co_return;

    _signalBus->TryFire(meta::ChestGetSignal{core::EChestType::ResourcesChest});
    // Done only after the fades, since the loop above works on the items this manager returned.
    if (_fxChestItemManager != nullptr) _fxChestItemManager->Reset();
    CloseThroughManager();
    _signalBus->TryFire(fx::UIAudioPlaySignal{UIClip::MenuGemFlying});
    _isShowing = false;
}

// These listeners capture this, so their tokens are emptied when the window goes.
void ResourcesChestWindow::OnDestroy() {
    _continueClick = {};
    _continueSound = {};
    _skipClick = {};
    _skipSound = {};
    _localizationChanged = {};
}

void ResourcesChestWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_continueButton", _continueButton);
    fields.Field("_skipButton", _skipButton);
    fields.Field("_headerText", _headerText);
    fields.Field("_continueText", _continueText);
    fields.Field("_skipText", _skipText);
    fields.Field("_resourcesCountText", _resourcesCountText);
    fields.Field("_progressBarFill", _progressBarFill);
    fields.Field("_vignette", _vignette);
    fields.Field("_chestAnimation", _chestAnimation);
    fields.Field("_chestGlow", _chestGlow);
    fields.Field("_slotsContainer", _slotsContainer);
    fields.Field("_punchScale", _punchScale);
    fields.Field("_punchTime", _punchTime);
    fields.Field("_chestIncoming", _chestIncoming);
    fields.Field("_chestExplosion", _chestExplosion);
    fields.Field("_chestAddResource", _chestAddResource);
    fields.Field("_chestJump", _chestJump);
}

}  // namespace ui

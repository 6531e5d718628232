/*
 * Decides which of four icons a building shows (update or build, each as possible or not possible)
 * and animates the shown one. Signal handlers store what they learn in flags, and
 * UpdateAvailability derives the visible icon from _state, _isAvailable and CanShow, unless a task
 * is running. Bounces are kept per renderer in two maps: StartJumping plays a single pop, whose
 * completion hands over to the endless loop of Jumping. A null _stateController marks a component
 * that was not set up, and the handlers then do nothing.
 */
#include "level/interactables/components/stateicon/BuildingStateIcon.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/IPathController.h"
#include "level/interactables/controller/IStateController.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "meta/economy/BonusSignals.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace level {
namespace {

// The bonus handlers ignore bonuses of other types.
constexpr auto kHammer = core::BonusType::MultifunctionalHammer;

}  // namespace

using platform::engine::ObjectRef;
using platform::engine::Vector3;
using platform::tween::Sequence;
using platform::tween::Tween;

void BuildingStateIcon::Construct(IStateController* stateController, platform::signals::SignalBus& signalBus,
                                  ITaskTarget* iTaskTarget, platform::di::Id<"PossibleUpdate", Renderer*> possibleUpdate,
                                  platform::di::Id<"UnpossibleUpdate", Renderer*> unpossibleUpdate,
                                  platform::di::Id<"PossibleBuild", Renderer*> possibleBuild,
                                  platform::di::Id<"UnpossibleBuild", Renderer*> unpossibleBuild) {
    _stateController = stateController;
    _signalBus = &signalBus;
    _iTaskTarget = iTaskTarget;
    _possibleUpdate = possibleUpdate;
    _unpossibleUpdate = unpossibleUpdate;
    _possibleBuild = possibleBuild;
    _unpossibleBuild = unpossibleBuild;
    if (_stateController == nullptr || _iTaskTarget == nullptr || _possibleUpdate == nullptr ||
        _unpossibleUpdate == nullptr || _possibleBuild == nullptr || _unpossibleBuild == nullptr) {
        core::LogSystem::Error("[BuildingStateIcon] Needs an interactable and its four icon renderers: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        // Clearing the pointer turns it into the "not set up" mark: some renderers may be null,
        // and the handlers test this pointer before they touch them.
        _stateController = nullptr;
        return;
    }
    auto& bus = signalBus;
    _subscriptions.Add<StateChangedSignal>(bus, [this] { OnStateChanged(); });
    _subscriptions.Add<meta::StartBonusSignal>(bus, [this](const meta::StartBonusSignal& s) { OnStartBonus(s); });
    _subscriptions.Add<meta::CancelBonusSignal>(bus, [this](const meta::CancelBonusSignal& s) { OnCancelBonus(s); });
    _subscriptions.Add<meta::StopBonusSignal>(bus, [this](const meta::StopBonusSignal& s) { OnStopBonus(s); });
    _subscriptions.Add<meta::UpdateBonusSignal>(bus, [this](const meta::UpdateBonusSignal& s) { OnUpdateBonus(s); });
    _subscriptions.Add<PathAviabilityChangedSignal>(bus,
                                                    [this](const PathAviabilityChangedSignal& s) { OnPathChanged(s); });
    _subscriptions.Add<ResourcesAviabilityChangedSignal>(
        bus, [this](const ResourcesAviabilityChangedSignal& s) { OnResourceChanged(s); });
    _subscriptions.Add<TaskCreatedSignal>(bus, [this](const TaskCreatedSignal& s) { OnTaskCreated(s); });
    _subscriptions.Add<TaskRemovedSignal>(bus, [this](const TaskRemovedSignal& s) { OnTaskRemoved(s); });
    _subscriptions.Add<FrozenStateChangedSignal>(bus,
                                                 [this](const FrozenStateChangedSignal& s) { OnFrozenStateCanged(s); });
    // No icon shows until a signal leads to UpdateAvailability.
    HideAll();
    // The only place that starts the bounce of the update icon. It loops from here on, shown or
    // hidden, which is why VisibleUpdateIcon adds just a flash.
    StartJumping(*_possibleUpdate, 3, 0.25f);
}

void BuildingStateIcon::HideAll() {
    if (_stateController == nullptr) return;  // not set up: its renderers may be missing
    UnvisibleBuildIcon();
    UnvisibleUpdateIcon();
}

void BuildingStateIcon::UnvisibleBuildIcon() {
    _possibleBuild->gameObject().SetActive(false);
    _unpossibleBuild->gameObject().SetActive(false);
}

void BuildingStateIcon::UnvisibleUpdateIcon() {
    _possibleUpdate->gameObject().SetActive(false);
    _unpossibleUpdate->gameObject().SetActive(false);
}

void BuildingStateIcon::VisibleBuildIcon(bool flag, bool isEffect) {
    _possibleBuild->gameObject().SetActive(flag);
    _unpossibleBuild->gameObject().SetActive(!flag);
    if (!isEffect) return;
    Renderer& shown = flag ? *_possibleBuild : *_unpossibleBuild;
    // The order matters: killing the loop puts the icon back at its base position, which
    // StartJumping then reads as its own base. Read in the middle of a hop, the base would be up
    // to 0.12 too high, and the icon would creep upwards with each refresh.
    StopJumping(shown);
    StartJumping(shown, 0, 0.5f);
}

void BuildingStateIcon::VisibleUpdateIcon(bool flag) {
    _possibleUpdate->gameObject().SetActive(flag);
    _unpossibleUpdate->gameObject().SetActive(!flag);
    if (flag) PunchFlash(*_possibleUpdate);
}

void BuildingStateIcon::OnStateChanged() {
    if (_stateController == nullptr) return;
    // A building whose next step requires no resources counts as finished here, even if the
    // controller does not report its last state.
    if (_stateController->IsLastState() || _iTaskTarget->GetRequireResourceStack().empty()) {
        _state = EState::Last;
    } else {
        _state = _stateController->IsSpotState() ? EState::Spot : EState::Medium;
    }
    UpdateAvailability();
}

void BuildingStateIcon::UpdateAvailability() {
    // During a task the handlers still store their flags, so the refresh in OnTaskRemoved works
    // with current values.
    if (_isTask) return;
    switch (_state) {
        case EState::Last: HideAll(); break;
        case EState::Medium:
            // Each state hides the pair of icons it does not use before it shows its own, so
            // update and build icons are not visible together.
            UnvisibleBuildIcon();
            if (CanShow()) {
                VisibleUpdateIcon(_isAvailable);
            } else {
                UnvisibleUpdateIcon();
            }
            break;
        case EState::Spot:
            UnvisibleUpdateIcon();
            if (CanShow()) {
                VisibleBuildIcon(_isAvailable, true);
            } else {
                UnvisibleBuildIcon();
            }
            break;
    }
}

void BuildingStateIcon::OnResourceChanged(const ResourcesAviabilityChangedSignal& signal) {
    if (_stateController == nullptr) return;
    _isAvailable = signal.Flag;
    UpdateAvailability();
}

void BuildingStateIcon::OnPathChanged(const PathAviabilityChangedSignal& signal) {
    if (_stateController == nullptr) return;
    _isPathAvailable = signal.Flag;
    UpdateAvailability();
}

void BuildingStateIcon::OnStartBonus(const meta::StartBonusSignal& signal) {
    if (_stateController == nullptr || signal.BonusType != kHammer) return;
    // Remembered even without a path. If the path opens later, the next UpdateBonusSignal finds
    // the bonus started but not yet applying and hides the build icons then.
    _isHammerBonusStarted = true;
    if (!_isPathAvailable) return;
    _isHammerBonusApplying = true;
    UnvisibleBuildIcon();
}

void BuildingStateIcon::OnUpdateBonus(const meta::UpdateBonusSignal& signal) {
    if (_stateController == nullptr || signal.BonusType != kHammer) return;
    // Lets the body run once per bonus: after the first pass _isHammerBonusApplying is true and
    // later updates return here.
    if (!_isHammerBonusStarted || _isHammerBonusApplying || !_isPathAvailable) return;
    _isHammerBonusApplying = true;
    UnvisibleBuildIcon();
}

void BuildingStateIcon::OnCancelBonus(const meta::CancelBonusSignal& signal) {
    if (_stateController == nullptr || signal.BonusType != kHammer) return;
    _isHammerBonusStarted = false;
    _isHammerBonusApplying = false;
    // Brings back the build icons that the bonus had hidden, if the state, CanShow and a running
    // task allow it.
    UpdateAvailability();
}

void BuildingStateIcon::OnStopBonus(const meta::StopBonusSignal& signal) {
    if (_stateController == nullptr || signal.BonusType != kHammer) return;
    _isHammerBonusStarted = false;
    _isHammerBonusApplying = false;
    UpdateAvailability();
}

void BuildingStateIcon::OnTaskCreated(const TaskCreatedSignal& signal) {
    // Targets are compared by address, so tasks of other buildings leave this icon alone.
    if (_stateController == nullptr || signal.Task == nullptr || &signal.Task->GetTarget() != _iTaskTarget) return;
    _isTask = true;
    HideAll();
}

void BuildingStateIcon::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (_stateController == nullptr || signal.Task == nullptr || &signal.Task->GetTarget() != _iTaskTarget) return;
    _isTask = false;
    UpdateAvailability();
}

void BuildingStateIcon::OnFrozenStateCanged(const FrozenStateChangedSignal& signal) {
    // A cross-cast to a second interface of the same object. It yields null both for a controller
    // without path support and for the null pointer of a failed setup, so one test covers both.
    auto* path = dynamic_cast<IPathController*>(_stateController);
    // A signal without a waypoint names no building (one without a waypoint would match it).
    if (path == nullptr || signal.Point == nullptr || !path->CheckWayPoint(signal.Point)) return;
    if (signal.Flag) {
        _isUnfrozen = false;
        HideAll();
    } else {
        _isUnfrozen = true;
        // Freezing hides the icons at once, but thawing only marks the state as dirty. LateUpdate
        // then reads the state again, once per frame however many signals came in.
        _isStateDirty = true;
    }
}

void BuildingStateIcon::LateUpdate() {
    if (!_isStateDirty) return;
    // Cleared before the call, so a mark set while OnStateChanged runs is kept for the next frame.
    _isStateDirty = false;
    OnStateChanged();
}

void BuildingStateIcon::StartJumping(Renderer& renderer, float delay, float multiplier) {
    if (auto it = _currentStartJumpingSequences.find(&renderer); it != _currentStartJumpingSequences.end()) {
        // A pop still in progress is left to finish, so quick repeated refreshes do not restart
        // it.
        if (it->second.IsPlaying()) return;
        it->second.Kill();
        _currentStartJumpingSequences.erase(&renderer);
    }
    auto& t = renderer.transform();
    const Vector3 scale = t.localScale();
    // The random rest after the pop, at most 0.25 s, puts icons that pop together out of step in
    // their loops.
    const float pause = platform::random::GlobalRandom::Get().Range(0.0f, 0.25f);
    platform::tween::Kill(t);
    const float y = t.position().y;
    ObjectRef<Renderer> ref(&renderer);
    ObjectRef<BuildingStateIcon> self(this);
    // The scale doubles in 0.5 s and returns in another 0.5 s. The move down starts at 0.4 s,
    // while the move up still runs to 0.5 s, and ends at 0.9 s. With the rest added, Jumping
    // starts after 1 to 1.25 s. OnKill puts the scale back, because a pop cut short would leave
    // the icon enlarged.
    Sequence pop = Tween::Sequence()
                       .Append(platform::tween::DOScale(t, scale * 2.0f, 0.5f))
                       .Append(platform::tween::DOScale(t, scale, 0.5f))
                       .Insert(0, platform::tween::DOMoveY(t, y + 0.3f, 0.5f))
                       .Insert(0.4f, platform::tween::DOMoveY(t, y, 0.5f))
                       .AppendInterval(pause)
                       .OnComplete([self, ref, delay, multiplier] {
                           auto* icon = self.Get();
                           auto* target = ref.Get();
                           if (icon != nullptr && target != nullptr) icon->Jumping(*target, delay, multiplier);
                       })
                       .OnKill([ref, scale] {
                           if (auto* target = ref.Get()) target->transform().SetLocalScale(scale);
                       });
    _currentStartJumpingSequences[&renderer] = pop;
}

void BuildingStateIcon::Jumping(Renderer& renderer, float delay, float multiplier) {
    // An earlier loop has to be killed before the position is read below: its kill callback
    // restores the base position, and the new loop takes that as its own base.
    if (auto it = _currentJumpingSequences.find(&renderer); it != _currentJumpingSequences.end()) {
        it->second.Kill();
        _currentJumpingSequences.erase(&renderer);
    }
    auto& t = renderer.transform();
    const Vector3 position = t.position();
    const float y = position.y;
    ObjectRef<Renderer> ref(&renderer);
    // Holds the base position by value and the renderer through an ObjectRef, so a renderer
    // destroyed in the meantime is skipped.
    auto restore = [ref, position] {
        if (auto* target = ref.Get()) target->transform().SetPosition(position);
    };
    // A round is two hops followed by a rest. With multiplier 0.25 and delay 3 the four moves take
    // 1 s and a round 4 s; the build icons, with 0.5 and 0, hop for 2 s per round without a rest.
    // The loop count of -1 repeats without end, so the loop lasts until it is killed.
    Sequence loop = Tween::Sequence()
                        .Append(platform::tween::DOMoveY(t, y + 0.12f, multiplier))
                        .Append(platform::tween::DOMoveY(t, y, multiplier))
                        .Append(platform::tween::DOMoveY(t, y + 0.12f, multiplier))
                        .Append(platform::tween::DOMoveY(t, y, multiplier))
                        .AppendInterval(delay)
                        .SetAutoKill(false)
                        .SetLoops(-1)
                        .OnKill(restore)
                        .OnComplete(restore);
    _currentJumpingSequences[&renderer] = loop;
}

void BuildingStateIcon::StopJumping(Renderer& renderer) {
    auto it = _currentJumpingSequences.find(&renderer);
    if (it == _currentJumpingSequences.end()) return;
    // Copied because erasing invalidates the iterator. The entry is gone before the kill callbacks
    // run, so they would not find a dying loop in the map.
    Sequence loop = it->second;
    _currentJumpingSequences.erase(it);
    loop.Kill();
}

void BuildingStateIcon::PunchFlash(Renderer& renderer) {
    platform::engine::Material& material = renderer.material();
    // The material serves as the mark of a running flash: the sequence below is targeted at it, so
    // calls during the 0.55 s of a flash are ignored.
    if (platform::tween::IsTweening(&material)) return;
    ObjectRef<Renderer> ref(&renderer);
    // Getter and setter fetch the renderer again through the ObjectRef on each call. If it is
    // destroyed during the flash, the getter gives 0 and the setter writes nothing.
    auto flashTo = [ref, &renderer](float end, float duration) {
        return Tween::To(
                   [ref] {
                       auto* target = ref.Get();
                       return target != nullptr ? target->material().GetFloat("_Flash") : 0.0f;
                   },
                   [ref](float value) {
                       if (auto* target = ref.Get()) target->material().SetFloat("_Flash", value);
                   },
                   end, duration)
            .SetTarget(renderer.gameObject());
    };
    // _Flash rises to 0.5 in 0.4 s and falls back to 0 in 0.15 s.
    Tween::Sequence().Append(flashTo(0.5f, 0.4f)).Append(flashTo(0, 0.15f)).SetTarget(&material);
}

void BuildingStateIcon::Jump(Renderer& renderer) {
    // A call during the 0.25 s hop is dropped, since it would take a raised y as its base. The
    // sequence is shared, so a hop of one renderer also blocks a hop of another.
    if (_jumpTweenSequence.IsPlaying()) return;
    auto& t = renderer.transform();
    const float y = t.position().y;
    _jumpTweenSequence = Tween::Sequence()
                             .Append(platform::tween::DOMoveY(t, y + 0.3f, 0.125f))
                             .Append(platform::tween::DOMoveY(t, y, 0.125f));
}

void BuildingStateIcon::OnDestroy() {
    // Goes first, so that no signal can start a new bounce while the sequences are being killed.
    _subscriptions.Clear();
    // The kill callbacks write only to transforms and leave the maps unchanged, so the maps can be
    // walked here and cleared afterwards.
    for (auto& [renderer, sequence] : _currentJumpingSequences) sequence.Kill();
    for (auto& [renderer, sequence] : _currentStartJumpingSequences) sequence.Kill();
    _currentJumpingSequences.clear();
    _currentStartJumpingSequences.clear();
}

}  // namespace level

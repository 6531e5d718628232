/*
 * Fills one day's tile and plays its opening. Invalidate picks the reward list, paints it into the
 * slots and sets the mark and cover; the window later pays out that same list through Rewards(),
 * so what is drawn and what is granted agree. An opening needs PrepareForOpening first, which
 * makes icons and counts transparent, then Open, which links the opening clip, the light clip and
 * the ShowRewards routine through completion callbacks. A clip that can't be played is passed
 * over, so the chain still reaches the routine that sets _isOpened, the flag the window waits on.
 */
#include "ui/windows/rewards/DailyRewardItem.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "core/text/EnumInfo.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSetSettingsJson.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/rewards/RewardGrants.h"

#include <array>

namespace ui {

using core::ChestSetItemType;
using DailyClip = fx::AudioUIHandler::EUIAudioClip;

void DescribeFields(platform::engine::FieldVisitor& fields, DailyRewardItem::RewardSlot& slot) {
    fields.Field("Slot", slot.Slot);
    fields.Field("Icon", slot.Icon);
    fields.Field("CountValue", slot.CountValue);
}

// Stores the services without owning them, so they must outlive the tile. The bus comes as a
// reference and is required; the managers may be null, in which case the parts that need them are
// skipped.
void DailyRewardItem::Construct(platform::signals::SignalBus& signalBus, meta::DailyRewardsManager* dailyRewardsManager,
                                meta::ChestManager* chestManager, meta::IBoosterManager* boosterManager,
                                meta::IBonusManager* bonusManager, meta::ICoinManager* coinManager,
                                meta::IEnergyManager* energyManager, core::ILocalizationSystem* localizationSystem,
                                app::AsyncManager* asyncManager, save::ISaveManager* saveManager) {
    _signalBus = &signalBus;
    _dailyRewardsManager = dailyRewardsManager;
    _chestManager = chestManager;
    _boosterManager = boosterManager;
    _bonusManager = bonusManager;
    _coinManager = coinManager;
    _energyManager = energyManager;
    _localizationSystem = localizationSystem;
    _asyncManager = asyncManager;
    _saveManager = saveManager;
    // Awake hides the holder too, so it is hidden whichever of the two runs first.
    if (auto* holder = _openAnimationObject.Get()) holder->SetActive(false);
}

void DailyRewardItem::Awake() {
    if (auto* holder = _openAnimationObject.Get()) holder->SetActive(false);
}

// Rebuilds the tile from the managers and undoes what an earlier opening left behind: transparent
// slots, running clips, a scaled mark. Without a daily rewards manager the tile stays as it is.
void DailyRewardItem::Invalidate() {
    if (_dailyRewardsManager == nullptr) return;
    // Strictly less: with the manager at Day3, the tiles of Day1 and Day2 are opened and Day3 is
    // not. The current day's tile turns opened at the end of ShowRewards instead.
    _isOpened = static_cast<int>(_day) < static_cast<int>(_dailyRewardsManager->GetDay());
    _rewards.clear();
    if (_isOpened && _saveManager != nullptr) {
        if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) {
            _rewards = profile->GetReceivedDailyRewards<meta::ChestSetItem>(_day);
        }
    }
    // An empty list here means the day isn't taken, there is no active storage, or nothing was
    // stored for it. Each draw may differ, so a caller that has shown the rewards must not
    // invalidate before paying them.
    if (_rewards.empty() && _chestManager != nullptr) _rewards = _chestManager->GetDailyReward(_day);
    // Slots are matched to rewards by index: with three slots and two rewards, the third slot is
    // hidden. Rewards past the last slot stay in _rewards without being drawn.
    for (std::size_t i = 0; i < _rewardSlots.size(); ++i) {
        RewardSlot& slot = _rewardSlots[i];
        const bool used = i < _rewards.size();
        if (auto* object = slot.Slot.Get()) object->SetActive(used);
        if (!used) continue;
        if (auto* icon = slot.Icon.Get()) {
            icon->SetSprite(GetRewardIcon(_rewards[i].ItemType));
            // Brings back the alpha that PrepareForOpening set to 0. The count below keeps its own
            // colour and gets just its alpha back.
            icon->SetColor(platform::engine::Color(1, 1, 1, 1));
        }
        if (auto* text = slot.CountValue.Get()) {
            text->SetText(rewards::RewardAmountText(_rewards[i].ItemType, _rewards[i].Count, _localizationSystem));
            auto color = text->color();
            color.a = 1.0f;
            text->SetColor(color);
        }
    }
    // Hiding the objects alone would leave the light's looping idle clip on its track, so the
    // tracks are cleared as well.
    for (auto* graphic : {_flashAnimation.Get(), _lightAnimation.Get()}) {
        if (graphic == nullptr) continue;
        graphic->gameObject().SetActive(false);
        if (auto* state = graphic->animationState()) state->ClearTracks();
    }
    if (auto* mark = _markIcon.Get()) {
        mark->gameObject().SetActive(_isOpened);
        mark->transform().SetLocalScale({1, 1, 1});
    }
    if (auto* cover = _foregroundImage.Get()) cover->gameObject().SetActive(!_isOpened);
    Localize();
}

void DailyRewardItem::Localize() {
    auto* caption = _dayText.Get();
    if (caption == nullptr || _localizationSystem == nullptr) return;
    const std::array<std::string, 1> args{std::to_string(static_cast<int>(_day))};
    caption->SetText(_localizationSystem->_("ui.window.daily_rewards.day", args));
}

// Returns an empty name after logging an error when no icon can be found; callers get no
// exception.
std::string DailyRewardItem::GetRewardIcon(ChestSetItemType type) const {
    core::BoosterType booster{};
    core::BonusType bonus{};
    switch (type) {
        case ChestSetItemType::Coin:
            if (_coinManager != nullptr) return _coinManager->CoinIcon();
            break;
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity:
            if (_energyManager != nullptr) return _energyManager->EnergyIcon();
            break;
        default:
            // The conversions report a match by their result and fill the out parameter. A type is
            // tried as a bonus, then as a booster, then as a timed booster; the last two share the
            // booster's briefing icon.
            if (core::EnumExtensions::GetBonusType(type, bonus)) {
                if (_bonusManager != nullptr) return _bonusManager->GetBriefingIcon(bonus);
            } else if (core::EnumExtensions::GetBoosterType(type, booster) ||
                       core::EnumExtensions::GetBoosterInfinityType(type, booster)) {
                if (_boosterManager != nullptr) return _boosterManager->GetBriefingIcon(booster);
            }
            break;
    }
    // Reached both for a type no conversion knows and for a known type whose manager is null.
    core::LogSystem::Error("[DailyRewardItem] Reward icon for type " + core::EnumToString(type) + " not found");
    return {};
}

// Must run after Invalidate, which would set the alpha back to 1. The objects stay active, because
// BounceSlot and ShowRewards skip a count whose object is inactive.
void DailyRewardItem::PrepareForOpening() {
    for (RewardSlot& slot : _rewardSlots) {
        if (auto* icon = slot.Icon.Get()) icon->SetColor(platform::engine::Color(1, 1, 1, 0));
        if (auto* text = slot.CountValue.Get()) {
            auto color = text->color();
            color.a = 0.0f;
            text->SetColor(color);
        }
    }
}

void DailyRewardItem::PlaySound(int clip) {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{static_cast<DailyClip>(clip)});
}

// The routine may run on the async manager and not on this tile, which is why ShowRewards checks
// that the tile still exists after each wait.
void DailyRewardItem::StartShowRewards() {
    if (_asyncManager != nullptr) {
        _asyncManager->StartRoutine(ShowRewards());
    } else {
        platform::routines::StartRoutine(*this, ShowRewards());
    }
}

void DailyRewardItem::Open() {
    if (auto* cover = _foregroundImage.Get()) cover->gameObject().SetActive(false);
    // The clips finish long after this call, so the callbacks hold a reference they can test
    // instead of a bare this.
    platform::engine::ObjectRef<DailyRewardItem> self(this);
    // Last link of the chain, defined first because openingDone captures a copy of it. If the idle
    // clip can't be queued, that is logged and the rewards start anyway.
    auto lightDone = [self] {
        DailyRewardItem* item = self.Get();
        if (item == nullptr) return;
        item->PlaySound(static_cast<int>(DailyClip::DailyRewardItemLight));
        auto* light = item->_lightAnimation.Get();
        if (light != nullptr && light->animationState() != nullptr && !item->_lightAnimationIdleName.empty()) {
            try {
                // Added to track 0 behind the flash clip, and looping, so the light goes on until
                // Invalidate clears it.
                light->animationState()->AddAnimation(0, item->_lightAnimationIdleName, true, 0.0f);
            } catch (const std::exception& error) {
                core::LogSystem::Error(std::string("[DailyRewardItem] ") + error.what());
            }
        }
        item->StartShowRewards();
    };
    // Each way out calls lightDone directly or leaves it to the flash clip's completion; without
    // that call the rewards would not appear and the window would go on waiting.
    auto openingDone = [self, lightDone] {
        DailyRewardItem* item = self.Get();
        if (item == nullptr) return;
        if (auto* holder = item->_openAnimationObject.Get()) holder->SetActive(false);
        auto* light = item->_lightAnimation.Get();
        if (light == nullptr) return lightDone();
        light->gameObject().SetActive(true);
        if (light->animationState() == nullptr || item->_lightAnimationFlashName.empty()) return lightDone();
        try {
            light->animationState()->SetAnimation(0, item->_lightAnimationFlashName, false).AddComplete(
                [lightDone](auto&) { lightDone(); });
        } catch (const std::exception& error) {
            core::LogSystem::Error(std::string("[DailyRewardItem] ") + error.what());
            lightDone();
        }
    };
    PlaySound(static_cast<int>(DailyClip::DailyRewardDayOpens));
    auto* holder = _openAnimationObject.Get();
    auto* opening = _openAnimation.Get();
    if (holder != nullptr) {
        // Moved onto the tile before it is shown, so the effect appears here wherever the holder
        // sits in the layout.
        holder->transform().SetPosition(transform().position());
        holder->SetActive(true);
    }
    // With no clip to wait for, the next step runs inside this call, so StartShowRewards may be
    // reached before Open returns.
    if (opening == nullptr || opening->animationState() == nullptr || _openAnimationName.empty()) return openingDone();
    try {
        opening->animationState()->ClearTracks();
        opening->animationState()->SetAnimation(0, _openAnimationName, false).AddComplete(
            [openingDone](auto&) { openingDone(); });
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[DailyRewardItem] ") + error.what());
        openingDone();
    }
}

// Tweens on the target are completed before the new sequence starts from its scale. The bounce
// lasts 0.2 + 0.1 + 0.15 = 0.45 seconds, longer than the 0.2 second step of ShowRewards, so
// neighbouring slots overlap.
void DailyRewardItem::BounceSlot(RewardSlot& slot) {
    auto bounce = [](platform::engine::Transform& target) {
        platform::tween::Complete(&target);
        platform::tween::Tween::Sequence()
            .Append(platform::tween::DOScale(target, 1.05f, 0.2f))
            .Append(platform::tween::DOScale(target, 0.95f, 0.1f))
            .Append(platform::tween::DOScale(target, 1.0f, 0.15f));
    };
    if (auto* icon = slot.Icon.Get()) bounce(icon->transform());
    if (auto* text = slot.CountValue.Get(); text != nullptr && text->gameObject().activeSelf()) bounce(text->transform());
}

// Starts the slots 0.2 seconds apart without waiting for their tweens. With three slots they start
// at 0, 0.2 and 0.4 seconds, and _isOpened turns true at 0.6, while the last bounce runs until
// 0.85.
platform::routines::Routine DailyRewardItem::ShowRewards() {
    platform::engine::ObjectRef<DailyRewardItem> self(this);
    for (std::size_t i = 0; i < _rewardSlots.size(); ++i) {
        RewardSlot& slot = _rewardSlots[i];
        BounceSlot(slot);
        if (auto* icon = slot.Icon.Get()) platform::tween::DOFade(*icon, 1.0f, 0.2f);
        if (auto* text = slot.CountValue.Get(); text != nullptr && text->gameObject().activeSelf()) {
            platform::tween::DOFade(*text, 1.0f, 0.2f);
        }
        PlaySound(static_cast<int>(DailyClip::DailyRewardItemScale));
        co_await platform::routines::WaitForSeconds(0.2f);
        // The tile may have been destroyed during the wait. The reference lives in the routine's
        // own frame, so it can be read before any member is touched.
        if (self.Get() == nullptr) co_return;
    }
    // Set last, since the window's opening routine polls it to go on to the mark.
    _isOpened = true;
}

void DailyRewardItem::ShowMark() {
    auto* mark = _markIcon.Get();
    if (mark == nullptr) return;
    mark->gameObject().SetActive(true);
    auto& target = mark->transform();
    // Starts small so that the sequence makes the mark pop in; Invalidate sets the scale back to
    // 1.
    target.SetLocalScale({0.1f, 0.1f, 0.1f});
    platform::tween::Tween::Sequence()
        .Append(platform::tween::DOScale(target, 1.05f, 0.2f))
        .Append(platform::tween::DOScale(target, 0.95f, 0.1f))
        .Append(platform::tween::DOScale(target, 1.0f, 0.15f));
    PlaySound(static_cast<int>(DailyClip::DailyRewardMark));
}

// Works on any tile, opened or not, and changes no reward state. The sound and the bounce come
// even when the tile has no flash graphic.
void DailyRewardItem::DoFlashSequence() {
    if (auto* flash = _flashAnimation.Get()) {
        flash->gameObject().SetActive(true);
        // The completion needs just the flash object, so it refers to that and not to the tile.
        platform::engine::ObjectRef<platform::engine::SceneObject> object(&flash->gameObject());
        auto hide = [object] {
            if (auto* live = object.Get()) live->SetActive(false);
        };
        if (flash->animationState() != nullptr && !_flashAnimationName.empty()) {
            try {
                flash->animationState()->SetAnimation(0, _flashAnimationName, false).AddComplete(
                    [hide](auto&) { hide(); });
            } catch (const std::exception& error) {
                core::LogSystem::Error(std::string("[DailyRewardItem] ") + error.what());
                hide();
            }
        } else {
            // With no clip there is no completion to hide the object again, so it is hidden at
            // once.
            hide();
        }
    }
    PlaySound(static_cast<int>(DailyClip::DailyRewardFlash));
    for (RewardSlot& slot : _rewardSlots) BounceSlot(slot);
}

// Lists what the layout provides. The services, _rewards and _isOpened stay out, because
// Construct, Invalidate and ShowRewards fill them at run time.
void DailyRewardItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_day", _day);
    fields.Field("_dayText", _dayText);
    fields.Field("_openAnimationObject", _openAnimationObject);
    fields.Field("_openAnimation", _openAnimation);
    fields.Field("_openAnimationName", _openAnimationName);
    fields.Field("_flashAnimation", _flashAnimation);
    fields.Field("_flashAnimationName", _flashAnimationName);
    fields.Field("_lightAnimation", _lightAnimation);
    fields.Field("_lightAnimationFlashName", _lightAnimationFlashName);
    fields.Field("_lightAnimationIdleName", _lightAnimationIdleName);
    fields.Field("_markIcon", _markIcon);
    fields.Field("_rewardSlots", _rewardSlots);
    fields.Field("_foregroundImage", _foregroundImage);
}

}  // namespace ui

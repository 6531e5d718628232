#pragma once
// One day tile of the daily rewards window: its caption, the rewards of its
// day in slots, the "taken" mark and its cover, and the animations of its
// opening. A day before the manager's current one is taken and shows what
// was received (a fresh draw when nothing was kept); the current and later
// days show a fresh draw of the chest manager at every reading.

#include "core/enums/ChestSetItemType.h"
#include "core/enums/EDay.h"
#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace app {
class AsyncManager;
}
namespace core {
class ILocalizationSystem;
}
namespace meta {
class ChestManager;
class DailyRewardsManager;
class IBonusManager;
class IBoosterManager;
class ICoinManager;
class IEnergyManager;
}  // namespace meta
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class DailyRewardItem : public platform::engine::Behaviour {
public:
    struct RewardSlot {
        platform::engine::ObjectRef<platform::engine::SceneObject> Slot;
        platform::engine::ObjectRef<platform::ui::Image> Icon;
        platform::engine::ObjectRef<platform::ui::Text> CountValue;
    };

    void Construct(platform::signals::SignalBus& signalBus, meta::DailyRewardsManager* dailyRewardsManager,
                   meta::ChestManager* chestManager, meta::IBoosterManager* boosterManager,
                   meta::IBonusManager* bonusManager, meta::ICoinManager* coinManager,
                   meta::IEnergyManager* energyManager, core::ILocalizationSystem* localizationSystem,
                   app::AsyncManager* asyncManager, save::ISaveManager* saveManager);

    core::EDay Day() const { return _day; }
    const std::vector<meta::ChestSetItem>& Rewards() const { return _rewards; }
    bool IsOpened() const { return _isOpened; }

    void Invalidate();
    void Localize();
    std::string GetRewardIcon(core::ChestSetItemType type) const;
    void PrepareForOpening();
    // The cover goes, the opening and light animations play, then the
    // rewards fade in one after another; IsOpened turns true at the end.
    void Open();
    void ShowMark();
    void DoFlashSequence();
    platform::routines::Routine ShowRewards();

    const std::vector<RewardSlot>& Slots() const { return _rewardSlots; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;

private:
    void PlaySound(int clip);
    void BounceSlot(RewardSlot& slot);
    void StartShowRewards();

    platform::signals::SignalBus* _signalBus = nullptr;
    meta::DailyRewardsManager* _dailyRewardsManager = nullptr;
    meta::ChestManager* _chestManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;

    core::EDay _day = core::EDay::Day1;
    platform::engine::ObjectRef<platform::ui::Text> _dayText;
    platform::engine::ObjectRef<platform::engine::SceneObject> _openAnimationObject;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _openAnimation;
    std::string _openAnimationName;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _flashAnimation;
    std::string _flashAnimationName;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _lightAnimation;
    std::string _lightAnimationFlashName;
    std::string _lightAnimationIdleName;
    platform::engine::ObjectRef<platform::ui::Image> _markIcon;
    std::vector<RewardSlot> _rewardSlots;
    platform::engine::ObjectRef<platform::ui::Image> _foregroundImage;

    std::vector<meta::ChestSetItem> _rewards;
    bool _isOpened = false;
};

}  // namespace ui

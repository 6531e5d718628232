#pragma once
// The seven-day daily reward (menu window manager, shown without
// arguments): seven day tiles; when the current day's reward is due the
// tile opens with its sequence and the claim button comes up.
//
// Protocol: a day counts as due only while the daily manager is initialised
// on the trusted clock, open and at or past its opening time. The claim
// takes one tap per show: the button turns non-interactable and a second
// claim of the same show does nothing. The claim advances the cycle and
// grants everything at once (coins, lives, storage packs, boosters,
// bonuses and their time), stores the received rewards and saves once; the
// icons that then fly to the menu's counters only show the grant, at most
// 30 per counted reward and one per timed booster. The opening sequence
// runs on the shared runner and ends with the window (dispose or destroy)
// or at the next show.

#include "core/enums/EDay.h"
#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/rewards/DailyRewardItem.h"

#include <memory>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
}
namespace devtools {
class ICheatSystem;
}
namespace fx {
class FXDroppableItemManager;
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
namespace platform::ui {
class Text;
}

namespace ui {

class DailyRewardsWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "DailyRewardsWindow";
    static constexpr const char* kCheatId = "daily_rewards";
    // The order in which the tiles flash on the last day (positions in _days).
    static constexpr int kFlashOrder[] = {0, 1, 2, 5, 4, 3, 6};

    DailyRewardsWindow();

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, app::AsyncManager* asyncManager,
                   meta::DailyRewardsManager* dailyRewardsManager, meta::ChestManager* chestManager,
                   meta::ICoinManager* coinManager, meta::IEnergyManager* energyManager,
                   meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager,
                   fx::FXDroppableItemManager* droppableItemManager, devtools::ICheatSystem* cheatSystem);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void OnClaimClick();

    bool MustOpenDay() const { return _mustOpenDay; }
    bool MustInvalidateDays() const { return _mustInvalidateDays; }
    bool IsOpening() const { return !_opening.IsEmpty(); }
    const platform::routines::RoutineHandle& OpeningRoutine() const { return _opening; }
    DailyRewardItem* CurrentDay() const { return _currentDay; }
    const std::vector<platform::engine::ObjectRef<DailyRewardItem>>& Days() const { return _days; }
    UIButton2022* ClaimButton() const { return _claimButton.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Localize() override;
    void OnShowComplete() override;
    void OnDestroy() override;

private:
    bool IsDayDue() const;
    void InvalidateDays();
    void StopOpening();
    platform::routines::Routine OpeningSequence();
    void HandOut(const std::vector<meta::ChestSetItem>& rewards, const platform::engine::Vector3& from);
    void OnCheat(const std::any& argument);

    MenuWindowManager* _menu = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    meta::DailyRewardsManager* _dailyRewardsManager = nullptr;
    meta::ChestManager* _chestManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    fx::FXDroppableItemManager* _droppableItemManager = nullptr;
    devtools::ICheatSystem* _cheatSystem = nullptr;

    platform::engine::ObjectRef<UIButton2022> _claimButton;
    platform::engine::ObjectRef<platform::ui::Text> _descriptionText;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _salute;
    std::vector<platform::engine::ObjectRef<DailyRewardItem>> _days;

    DailyRewardItem* _currentDay = nullptr;
    platform::routines::RoutineHandle _opening;
    bool _mustOpenDay = false;
    bool _mustInvalidateDays = false;
    // The claim of this show has run.
    bool _claimed = false;
    bool _cheatRegistered = false;
    platform::engine::CallbackToken _claimClick;
    platform::signals::SubscriptionToken _updated;
};

}  // namespace ui

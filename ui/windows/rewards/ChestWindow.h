#pragma once
// The chest window of the common manager: one chest (level, ad, challenge
// gift, live event, cross-promotion) as a skeletal animation and its
// rewards in item slots. Shown with args[0] a WindowParams.
//
// Protocol: the show draws the chest (an event chest brings its rewards)
// and chooses the animation entry; a chest without a usable entry is
// logged and not shown, and a chest already on screen is hidden unclaimed.
// The first continue tap plays the opening and flies the rewards into
// their slots; the second claims: the kind's profile
// changes, the grant of every slotted reward, the counter, the analytics,
// ChestOpenSignal, all before the hide, and saved at once, so a quit or a
// scene change after the claim loses nothing. The icons that then fly to
// the counters only show the grant. The continue button stays
// non-interactable from a tap until the step it started has ended. Closing
// by the close button grants nothing and changes nothing: the next show
// draws anew. An event chest is the event's only payment: it has no close
// button, ignores the back key, and its claim closes the event in the same
// save, so the event's reward is paid once and never lost. Medals need the menu scene's leaderboard manager, looked up
// on every scene load; without it a medal line is logged and skipped.

#include "core/enums/ChestSetItemType.h"
#include "core/enums/EChestType.h"
#include "meta/events/EventEnums.h"
#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/windows/base/BaseWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {
enum class EScreenType : int;
}
namespace app {
class AsyncManager;
}
namespace fx {
class FXDroppableItemManager;
}
namespace meta {
class ChestManager;
class CrossPromoButtonManager;
class IBonusManager;
class IEventManager;
class IBoosterManager;
class ICoinManager;
class IEnergyManager;
}  // namespace meta
namespace online {
class INetworkTimeManager;
class LeaderboardManager;
}  // namespace online
namespace platform::anim {
class SkeletonDataAsset;
class SkeletonGraphic;
}  // namespace platform::anim
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class ChestWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "ChestWindow";

    enum class ChestWindowType : std::int32_t { Level = 0, Advertisement = 1, Challenge = 2, Event = 3, Promo = 4 };

    class IChestWindowAdditionalParams {
    public:
        virtual ~IChestWindowAdditionalParams() = default;
    };

    struct ChestWindowEventParams : IChestWindowAdditionalParams {
        meta::EEventType EventType = meta::EEventType::CollectItemOnLevel;
        std::string EventId;
        std::vector<meta::ChestSetItem> Rewards;
    };

    struct WindowParams {
        ChestWindowType WindowType = ChestWindowType::Level;
        std::shared_ptr<IChestWindowAdditionalParams> AdditionalParams;
    };

    struct ChestAnimationSettings {
        ChestWindowType WindowType = ChestWindowType::Level;
        meta::EEventType EventType = meta::EEventType::CollectItemOnLevel;
        std::shared_ptr<platform::anim::SkeletonDataAsset> SkeletonAsset;
        std::string SkeletonMaterial;
        std::string Skin;
        std::string IdleClosed;
        std::string Opening;
        bool IsValid() const;
    };

    struct ItemSlotSettings {
        platform::engine::ObjectRef<platform::engine::SceneObject> Slot;
        platform::engine::ObjectRef<platform::ui::CanvasGroup> CanvasGroup;
        platform::engine::ObjectRef<platform::ui::Image> Icon;
        platform::engine::ObjectRef<platform::ui::Text> Text;
        bool IsValid() const;
    };

    ChestWindow();

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, app::AsyncManager* asyncManager, meta::ChestManager* chestManager,
                   meta::ICoinManager* coinManager, meta::IEnergyManager* energyManager,
                   meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager,
                   online::INetworkTimeManager* networkTimeManager, fx::FXDroppableItemManager* droppableItemManager,
                   meta::CrossPromoButtonManager* crossPromoManager, meta::IEventManager* eventManager);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    bool OnBackButton() override { return !IsEventChest(); }
    void OnCloseClick() override;

    void OnContinueClick();

    bool IsItemSlotSettingsValid() const;
    bool IsChestAnimationSettingsValid() const;

    bool IsOpened() const { return _isOpened; }
    const std::vector<meta::ChestSetItem>& Rewards() const { return _rewards; }
    const WindowParams& Params() const { return _params; }
    const ChestAnimationSettings* ChosenAnimation() const { return _animation; }
    const std::vector<ItemSlotSettings>& ItemSlots() const { return _itemSlotSettings; }
    online::LeaderboardManager* Leaderboard() const { return _leaderboardManager; }
    void SetLeaderboardManager(online::LeaderboardManager* manager) { _leaderboardManager = manager; }
    UIButton2022* ContinueButton() const { return _continueButton.Get(); }

    static analytics::EScreenType ScreenTypeOf(ChestWindowType type);
    static core::EChestType ChestTypeOf(ChestWindowType type);

    void ReadFields(const nlohmann::json& fields) override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnHideComplete() override;
    void OnSceneLoaded() override;

private:
    bool Prepare(const std::vector<std::any>& args);
    void DropShownChest(WindowParams shown);
    std::vector<meta::ChestSetItem> DrawRewards();
    const ChestAnimationSettings* ChooseAnimation() const;
    void FillSlots();
    std::string RewardIcon(core::ChestSetItemType type) const;
    std::string SlotText(const meta::ChestSetItem& item) const;
    void OpenChest(std::function<void()> then);
    platform::routines::Routine ItemRoutine(std::function<void()> then);
    void ClaimChest();
    void GrantRewards();
    void GrantItem(const meta::ChestSetItem& item, const platform::engine::Vector3& from);
    void RestoreLives(int packs, int& restored);
    void PushLifePacks(int packs);
    void FlyIcons(const platform::engine::Vector3& from, int count, const std::string& icon, bool showTime,
                  float seconds, int target);
    void SetContinueInteractable(bool value);
    bool IsEventChest() const { return _params.WindowType == ChestWindowType::Event; }
    void StopItemRoutine();
    platform::engine::Vector3 ChestPosition() const;
    void LookUpLeaderboard(bool inMenu);

    app::AsyncManager* _asyncManager = nullptr;
    meta::ChestManager* _chestManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    fx::FXDroppableItemManager* _droppableItemManager = nullptr;
    meta::CrossPromoButtonManager* _crossPromoManager = nullptr;
    meta::IEventManager* _eventManager = nullptr;
    online::LeaderboardManager* _leaderboardManager = nullptr;
    std::weak_ptr<const void> _leaderboardLife;

    platform::engine::ObjectRef<UIButton2022> _continueButton;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _chestSkeletonGraphic;
    std::vector<ItemSlotSettings> _itemSlotSettings;
    std::vector<ChestAnimationSettings> _chestAnimationSettings;

    WindowParams _params;
    std::vector<meta::ChestSetItem> _rewards;
    const ChestAnimationSettings* _animation = nullptr;
    bool _isOpened = false;
    platform::routines::RoutineHandle _itemRoutine;
    platform::engine::CallbackToken _continueClick;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ui

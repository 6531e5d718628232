#pragma once
// The bonus panel of the level HUD ("UI2022/UI/bonus_panel" of the level
// canvas): one pooled slot per bonus the level offers.
//
// Protocol: injected with the canvas; Initialize records its slide
// positions (hidden: one panel width to the left), builds the slots when the
// level settings are already loaded, and subscribes. The level settings
// build them (again: a bonus that has a slot gets no second one), a save
// reload rebuilds them, and every bonus, stock, resource, path or game-state
// change refreshes every slot's state. Leaving the level (Menu or
// LevelLoading) stops every slot's bonus, then empties the panel for good,
// as Dispose and destruction do. The bonus signals are heard only where the
// context declares them.

#include "core/enums/BonusType.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/hud/panels/BonusPanelItem.h"
#include "ui/hud/panels/HudPanelSlide.h"

#include <memory>
#include <vector>

namespace core {
class LogSystem;
}
namespace level {
class LevelSettingsManager;
}
namespace meta {
class BonusAviabilityHandler;
class IBonusManager;
}  // namespace meta
namespace save {
class ISaveManager;
}

namespace ui {

class BonusPanel : public platform::engine::Behaviour,
                   public platform::di::IInitializable,
                   public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem, meta::IBonusManager* bonusManager,
                   level::LevelSettingsManager* levelSettingsManager,
                   meta::BonusAviabilityHandler* bonusAviabilityHandler,
                   platform::di::Lazy<BonusPanelItem::Pool> bonusPanelItemPool, save::ISaveManager* saveManager);

    void Initialize() override;
    void Dispose() override;

    void SpawnItems();
    void UpdateItemState(BonusPanelItem& item);
    void OnItemUpdate();
    // The first slot of that bonus type; nullptr (with a debug line) when none.
    BonusPanelItem* GetItem(core::BonusType type) const;
    const std::vector<BonusPanelItem*>& Items() const { return _itemsList; }

    void SetVisibility(bool visible, bool animated);
    bool IsVisible() const { return _slide.IsVisible(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    template <class TSignal, class F>
    void Listen(F&& listener);
    void OnLevelLeft();
    void DespawnAll();
    void Unsubscribe();
    BonusPanelItem* FindItem(core::BonusType type) const;

    float _visibilityChangeDuration = 1.0f;
    platform::tween::Ease _visibilityChangeEase = platform::tween::Ease::Linear;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::LogSystem* _logSystem = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
    meta::BonusAviabilityHandler* _bonusAviabilityHandler = nullptr;
    // Lazy: the pool's slots live under the canvas this panel is built with.
    platform::di::Lazy<BonusPanelItem::Pool> _bonusPanelItemPool;
    save::ISaveManager* _saveManager = nullptr;
    std::vector<BonusPanelItem*> _itemsList;
    HudPanelSlide _slide;
    // Tokens are move-only, so the panel is not copied as a component.
    std::unique_ptr<std::vector<platform::signals::SubscriptionToken>> _subscriptions =
        std::make_unique<std::vector<platform::signals::SubscriptionToken>>();
};

}  // namespace ui

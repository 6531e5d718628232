#pragma once
// The bottom panel's tab buttons: the leaderboard (cup), the life storage
// (with the stored lives' count) and the clans, which registers no page and
// opens the clan window instead (the base tab click would have no page to
// show). Each reports its tab visit; the cup and the life storage are
// landing places of the display effects.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/UITabButton.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class EnergyStorageManager;
class IEnergyManager;
}  // namespace meta
namespace online {
class BackendManager;
class ClansManager;
class INetworkTimeManager;
struct ChatUpdatedSignal;
}  // namespace online
namespace save {
class ISaveManager;
}

namespace ui {

// Where a display effect lands and how the target answers it.
class IUIDisplayEffectProvider {
public:
    virtual ~IUIDisplayEffectProvider() = default;
    virtual platform::engine::Vector3 GetPosition() = 0;
    virtual void DropEffect() = 0;
};

// A caption "{prefix}{key}" localised, on the tab's text.
class UILocalizedTabButton : public UITabButton {
public:
    using InjectBase = UIButton;
    void Construct(core::ILocalizationSystem* localizationSystem) { _localizationSystem = localizationSystem; }

protected:
    void Caption(std::string_view key);
    void ShakeOnce();
    core::ILocalizationSystem* _localizationSystem = nullptr;
    platform::signals::SubscriptionToken _localizationChanged;
};

class UICupButton : public UILocalizedTabButton, public IUIDisplayEffectProvider {
public:
    static constexpr std::string_view ClassName = "UICupButton";
    void Initialize() override;
    void OnLocalize() override { Caption("cup"); }
    platform::engine::Vector3 GetPosition() override;
    void DropEffect() override { ShakeOnce(); }

protected:
    void OnButtonClick() override;
    void OnDestroyed() override;
};

// The home tab: registers the home page and opens it when the menu starts.
class UIHomeButton : public UILocalizedTabButton, public IUIDisplayEffectProvider {
public:
    static constexpr std::string_view ClassName = "UIHomeButton";
    void Initialize() override;
    void OnLocalize() override { Caption("home"); }
    platform::engine::Vector3 GetPosition() override;
    void DropEffect() override { ShakeOnce(); }

protected:
    void OnDestroyed() override;
};

class UIEnergyStorageButton : public UILocalizedTabButton, public IUIDisplayEffectProvider {
public:
    static constexpr std::string_view ClassName = "UIEnergyStorageButton";
    using InjectBase = UILocalizedTabButton;
    void Construct(meta::EnergyStorageManager* energyStorageManager, meta::IEnergyManager* energyManager);

    void Initialize() override;
    void OnLocalize() override { Caption("energy"); }
    void UpdateCount();
    platform::engine::Vector3 GetPosition() override;
    void DropEffect() override { ShakeOnce(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnButtonClick() override;
    void OnDestroyed() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _countLabel;
    meta::EnergyStorageManager* _energyStorageManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

class UIClansButton : public UILocalizedTabButton {
public:
    static constexpr std::string_view ClassName = "UIClansButton";
    using InjectBase = UILocalizedTabButton;
    void Construct(save::ISaveManager* saveManager, online::BackendManager* backendManager,
                   online::ClansManager* clansManager, online::INetworkTimeManager* networkTimeManager);

    struct HelpRules {
        std::int32_t MaxHelpCount = 5;
        std::int32_t UnrefreshHelpMessageOlderThanDay = 30;
    };
    // What a shown page does to the help badge: nothing, hide it or show "!".
    enum class PageBadge { Keep, Hide, Invite };
    static PageBadge BadgeForPage(ETabType page, int level, int unlockLevel, bool inClan);
    // The open help requests of others that the player has not helped yet.
    static int CountOpenHelpRequests(const online::ChatUpdatedSignal& chat, std::chrono::system_clock::time_point now,
                                     const HelpRules& rules, const std::string& playerId);

    void Initialize() override;
    void OnLocalize() override { Caption("clans"); }
    void OnTabWindowOpened(const TabWindowOpenedSignal& signal);
    void OnChatUpdated(const online::ChatUpdatedSignal& chat);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnButtonClick() override;
    void OnDestroyed() override;

private:
    void ShowHelpBadge(bool shown);

    platform::engine::ObjectRef<platform::ui::Text> _helpCount;
    save::ISaveManager* _saveManager = nullptr;
    online::BackendManager* _backendManager = nullptr;
    online::ClansManager* _clansManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui

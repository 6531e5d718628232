#pragma once
// Labels and switches that sit over the menu and only show facts: the
// version label for testers, the backend user id and an object shown only
// in one game-access mode. Each refreshes when injected and on its signals,
// and lets go of them when destroyed. A label is the first text among the
// component's children; without one only the visibility is set.

#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/enums/EGameAccessType.h"

#include <string_view>
#include <vector>

namespace app {
class GameAccessManager;
}
namespace core {
struct GameVersion;
}
namespace online {
class ABTestManager;
class IRemoteSettingsManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}
namespace save {
class ISaveManager;
}

namespace ui {

// The option values of the running tests (two-option, then ABC, then
// multiple-option), one a line; shown on QA builds or with ShowOnlyInQA off.
class UIABIdentificators : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIABIdentificators";
    UIABIdentificators() = default;
    UIABIdentificators(const UIABIdentificators&) = delete;
    UIABIdentificators& operator=(const UIABIdentificators&) = delete;
    void Construct(const core::GameVersion* gameVersion, platform::signals::SignalBus& signalBus,
                   save::ISaveManager* saveManager, online::ABTestManager* abTestManager);
    void Refresh();
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { _subscriptions.clear(); }

private:
    bool ShowOnlyInQA = true;
    const core::GameVersion* _gameVersion = nullptr;
    online::ABTestManager* _abTestManager = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

// "v{app version}.{remote settings version}", and " - {login}" for a
// registered user when ShowID is on; shown on QA builds or with
// ShowOnlyInQA off.
class UIVersionDisplay : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIVersionDisplay";
    UIVersionDisplay() = default;
    UIVersionDisplay(const UIVersionDisplay&) = delete;
    UIVersionDisplay& operator=(const UIVersionDisplay&) = delete;
    void Construct(const core::GameVersion* gameVersion, online::IRemoteSettingsManager* remoteSettingsManager,
                   platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager);
    void Refresh();
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { _subscriptions.clear(); }

private:
    bool ShowOnlyInQA = true;
    bool ShowID = false;
    const core::GameVersion* _gameVersion = nullptr;
    online::IRemoteSettingsManager* _remoteSettingsManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

// The backend login, shown exactly while the user is registered.
class UIUserIdDisplay : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIUserIdDisplay";
    UIUserIdDisplay() = default;
    UIUserIdDisplay(const UIUserIdDisplay&) = delete;
    UIUserIdDisplay& operator=(const UIUserIdDisplay&) = delete;
    void Construct(platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager);
    void Refresh();

protected:
    void OnDestroy() override { _subscriptions.clear(); }

private:
    save::ISaveManager* _saveManager = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

// Its object shows exactly while the access type is its GameAccessType.
class UIGameAccessSwitch : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIGameAccessSwitch";
    void Construct(platform::signals::SignalBus& signalBus, app::GameAccessManager* gameAccessManager);
    void Apply(save::EGameAccessType type);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { _changed = {}; }

private:
    save::EGameAccessType GameAccessType = save::EGameAccessType::Energy;
    platform::signals::SubscriptionToken _changed;
};

}  // namespace ui

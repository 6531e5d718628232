#pragma once
// Tops the player's stock of BonusType up to Count (never takes any away),
// reporting the grant to analytics as a tutorial gift; finishes at once.

#include "story/scripts/TutorialProviderAction.h"
#include "core/enums/BonusType.h"

namespace analytics {
class IGameAnalyticsGroup;
}
namespace meta {
class IBonusManager;
}

namespace story {

class BonusCountChange : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    BonusCountChange();
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmEnum<core::BonusType> _bonusType;
    platform::fsm::FsmInt _count{0};
    meta::IBonusManager* _bonusManager = nullptr;
    analytics::IGameAnalyticsGroup* _analytics = nullptr;
};

}  // namespace story

#pragma once
// The offer of one bonus or booster, in one of three states: Unlock (it has
// just become available), Buy (a pack for coins) and Advice (after a lost
// level; bought first when the player has none). A project-wide window of
// the common manager, shown with args[0] a WindowParams (required), set up
// afresh at each show. The game-over state reads AdviceAccepted once the
// window has finished hiding. A booster bought or refused from the briefing
// (Buy, in the menu or after a loss) brings a fresh briefing back. An item
// without its label and description is logged and the window hides on its
// first frame.

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "platform/engine/objects/CallbackList.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/level/IAdviceResult.h"
#include "ui/windows/level/ICoinProductMarket.h"

#include <string_view>
#include <vector>

namespace meta {
class IBonusManager;
class IBoosterManager;
}  // namespace meta
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class IBriefingBoosterManager;
class IGameFlow;
class IPremiumMarketOpener;

class BonusBoosterWindow : public BaseWindow, public IAdviceResult {
public:
    static constexpr std::string_view ClassName = "BonusBoosterWindow";

    enum class WindowState : int { Unlock = 0, Buy = 1, Advice = 2 };
    // The older name the callers use.
    using EWindowState = WindowState;

    struct WindowParams {
        EWindowState WindowState = EWindowState::Unlock;
        bool IsBonus = true;
        core::BonusType BonusType = core::BonusType::FireworksStrikeBonus;
        core::BoosterType BoosterType = core::BoosterType::None;
        int Count = 0;
    };

    struct HeaderDescription {
        platform::engine::ObjectRef<platform::engine::SceneObject> Content;
        WindowState State = WindowState::Unlock;
        bool IsBonus = false;
        bool IsValid() const { return Content.Get() != nullptr; }
    };

    struct TextObjects {
        platform::engine::ObjectRef<platform::engine::SceneObject> Content;
        bool IsBonus = false;
        core::BonusType BonusType = core::BonusType::Acceleration;
        bool IsBooster = false;
        core::BoosterType BoosterType = core::BoosterType::None;
        bool IsValid() const { return Content.Get() != nullptr; }
    };

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, meta::IBonusManager* bonusManager,
                   meta::IBoosterManager& boosterManager, IBriefingBoosterManager& boosters,
                   ICoinProductMarket& coinMarket, IGameFlow& gameFlow,
                   IPremiumMarketOpener* premiumMarket);

    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;

    void OnOkClick();
    // Accepts without paying; for automated play.
    void OnBotClick();

    bool AdviceAccepted() const override { return _windowParams.WindowState == WindowState::Advice && _adviceAccepted; }
    const WindowParams& CurrentParams() const { return _windowParams; }

    static bool IsHeaderDescriptionsValid(const std::vector<HeaderDescription>& headers);
    static bool IsTextObjectsValid(const std::vector<TextObjects>& texts);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideComplete() override;
    // Hides a window that had nothing to show, on its first frame up.
    void Update() override;

private:
    void SetWindowState(const WindowParams& params);
    bool SetUpBonus(const WindowParams& params);
    bool SetUpBooster(const WindowParams& params);
    bool BuyProduct();
    void SetOkInteractable(bool interactable);
    bool InBriefingFlow() const;

    std::vector<HeaderDescription> _headerDescriptions;
    std::vector<TextObjects> _labels;
    std::vector<TextObjects> _descriptions;
    platform::engine::ObjectRef<platform::ui::Text> _countValue;
    platform::engine::ObjectRef<platform::ui::Image> _icon;
    platform::engine::ObjectRef<UIButton2022> _okButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _buyButtonContent;
    platform::engine::ObjectRef<platform::ui::Text> _priceValue;
    platform::engine::ObjectRef<platform::engine::SceneObject> _unlockButtonContent;
    platform::engine::ObjectRef<platform::engine::SceneObject> _adviceButtonContent;

    meta::IBonusManager* _bonusManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    IBriefingBoosterManager* _boosters = nullptr;
    ICoinProductMarket* _coinMarket = nullptr;
    IGameFlow* _gameFlow = nullptr;
    IPremiumMarketOpener* _premiumMarket = nullptr;

    WindowParams _windowParams;
    CoinBonusProduct _bonusProduct;
    CoinBoosterProduct _boosterProduct;
    bool _adviceNeedPurchase = false;
    bool _adviceAccepted = false;
    bool _hideWhenShown = false;
    platform::engine::CallbackToken _okClick;
};

}  // namespace ui

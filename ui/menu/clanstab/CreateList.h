#pragma once
// The founding form of the clans page (Create sub-tab): name, description,
// open or closed, the minimum level to join (0 up to the player's level
// plus one, never above the level group's highest), the price and the
// create button. The name is trimmed and checked (length, then coins); a
// player with a generated name chooses a name first (the name window). The
// clan is founded with the name that passed the checks, and the coins are
// taken only once the backend confirmed it.
//
// Protocol: shown and hidden by its sub-tab; Show scales it in and makes the
// create button usable; the button is off from the founding's start until a
// failure or an answer without a clan. The form keeps its values.

#include "platform/engine/objects/CallbackList.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/ContentList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class GameManager;
}
namespace meta {
class ICoinManager;
class IEconomicSystem;
}  // namespace meta
namespace platform::ui {
class Button;
class InputField;
class Text;
}  // namespace platform::ui

namespace ui {

class MenuWindowManager;
class UIChangeButton;
class WindowManager;

class CreateList : public ContentList {
public:
    static constexpr std::string_view ClassName = "CreateList";
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kHiddenScale = 0.2f;

    using InjectBase = ContentList;
    void Construct(WindowManager* windowManager, app::GameManager* gameManager, meta::ICoinManager* coinManager,
                   MenuWindowManager* menuWindowManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                   meta::IEconomicSystem* economicSystem);

    void Show() override;
    void Hide() override;
    void Localize();
    void ChangeType(bool open);
    void NextType();
    void IncreaseLevel();
    void DecreaseLevel();
    char32_t OnValidateInput(const std::string& text, int index, char32_t added);
    char32_t OnValidateDescriptionInput(const std::string& text, int index, char32_t added);
    void OnCreateClick();

    bool IsOpenType() const { return _isOpenType; }
    int MinLevel() const { return _minLevel; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void Create(const std::string& name, const std::string& description);
    std::int32_t CreatePrice() const;
    void SetCreateInteractable(bool on);
    void Toast(const char* key);
    void Sound(bool cancel);
    void ShowLevel();

    platform::engine::ObjectRef<platform::ui::Text> _nameLabel;
    platform::engine::ObjectRef<platform::ui::Text> _descriptionLabel;
    platform::engine::ObjectRef<platform::ui::Text> _typeLabel;
    platform::engine::ObjectRef<platform::ui::Text> _levelLabel;
    platform::engine::ObjectRef<platform::ui::Text> _namePlaceholder;
    platform::engine::ObjectRef<platform::ui::Text> _descriptionPlaceholder;
    platform::engine::ObjectRef<platform::ui::Text> _typeValue;
    platform::engine::ObjectRef<platform::ui::Text> _levelValue;
    platform::engine::ObjectRef<platform::ui::Text> _createLabel;
    platform::engine::ObjectRef<platform::ui::Text> _priceText;
    platform::engine::ObjectRef<platform::ui::InputField> _nameInput;
    platform::engine::ObjectRef<platform::ui::InputField> _descriptionInput;
    platform::engine::ObjectRef<platform::ui::Button> _createButton;
    platform::engine::ObjectRef<UIChangeButton> _levelDown;
    platform::engine::ObjectRef<UIChangeButton> _levelUp;
    platform::engine::ObjectRef<platform::ui::Button> _typeLeft;
    platform::engine::ObjectRef<platform::ui::Button> _typeRight;

    WindowManager* _windowManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    meta::IEconomicSystem* _economicSystem = nullptr;
    bool _isOpenType = true;
    int _minLevel = 0;
    int _nameValidator = 0;
    int _descriptionValidator = 0;
    int _downListener = 0;
    int _upListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::engine::CallbackToken _createClick;
    platform::engine::CallbackToken _leftClick;
    platform::engine::CallbackToken _rightClick;
    platform::signals::SubscriptionToken _localized;
};

}  // namespace ui

#pragma once
// The full-screen loading screen of the common manager, shown by the game
// states while a scene switches under it (the managers' scene-unload sweep
// spares it) and hidden by the state that ends the wait. Shown with args[0]
// a WindowParams (required: anything else throws std::bad_any_cast): it
// shows the skin of that type and the next loading hint.

#include "ui/windows/base/BaseWindow.h"

#include <string_view>
#include <vector>

namespace platform::ui {
class Text;
}

namespace ui {

class IHintManager;

class LoadingLevelWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "LoadingLevelWindow";

    // The enumeration keeps its E: the record's field takes the plain name.
    enum class EWindowType : int { Simple = 0, Challenge = 1 };

    struct WindowParams {
        EWindowType WindowType = EWindowType::Simple;
    };

    // One skin: the object shown for its type.
    struct WindowDescription {
        EWindowType WindowType = EWindowType::Simple;
        platform::engine::ObjectRef<platform::engine::SceneObject> Content;
        bool IsValid() const { return Content.Get() != nullptr; }
    };

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, IHintManager* hintManager);

    void SetSkin(EWindowType type);
    static bool IsWindowDescriptionsValid(const std::vector<WindowDescription>& descriptions);
    EWindowType CurrentWindowType() const { return _windowType; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _textHint;
    std::vector<WindowDescription> _windowDescriptions;
    EWindowType _windowType = EWindowType::Simple;
    IHintManager* _hintManager = nullptr;
};

}  // namespace ui

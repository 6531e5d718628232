#pragma once
// The busy screen of the common manager, shown and hidden by type around
// scene changes and online operations. Each show takes the next loading
// hint; while active, its bar follows the scene load (a quarter at once,
// 0.625 at a fifth of the load, full at its end; a quarter without a load).
// The managers' scene-unload sweep passes over it, so it stays across the
// switch it covers.

#include "ui/windows/base/BaseWindow.h"

#include <string_view>

namespace app {
class SceneManager;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class IHintManager;

class InfinityLoadingWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "InfinityLoadingWindow";

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, IHintManager* hintManager, app::SceneManager* sceneManager);

    // The bar's fill for a scene progress of 0 to 1.
    static float FillFor(float progress);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void Update() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _hintText;
    platform::engine::ObjectRef<platform::ui::Image> _progressbarFill;
    IHintManager* _hintManager = nullptr;
    app::SceneManager* _sceneManager = nullptr;
};

}  // namespace ui

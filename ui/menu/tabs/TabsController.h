#pragma once
// The strip of the bottom pager: the pages side by side, one screen width
// each (a grid whose cell is the canvas size), slid so the current page is
// centred. The page of order n is centred when the strip's pivot is half a
// screen width minus n screen widths from the screen's left edge, in pixels
// (the scene keeps the pivot at the centre of the first cell; the strip is
// moved by its anchored position, which the interface lays out by).
//
// Protocol: bound from the menu scene and initialised by the container,
// after the pages on active objects exist (it sorts them once, by order,
// into sibling positions 1, 2, ...). SetTargetTab slides in 0.2 s. A screen
// resize or a return from the background slides back to the current page
// 0.15 s later (real time); those delayed calls die with the strip.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "app/context/MenuContextLeakDetection.h"

#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class GridLayoutGroup;
class RectTransform;
}  // namespace platform::ui

namespace ui {

class ITabOrderProvider;

class TabsController : public platform::engine::Behaviour,
                       public platform::di::IInitializable,
                       public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "TabsController";
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kReturnDelaySeconds = 0.15f;

    void Construct(platform::signals::SignalBus& signalBus, UISubCanvas* subCanvas,
                   app::MenuContextLeakDetection* menuContextLeakDetection);

    void Initialize() override;
    void Dispose() override;

    void SetTargetTab(int order);
    int GetCurrentTab() const { return _currentTab; }
    int GetStepOnX() const { return _stepOnX; }
    // Where the strip's pivot is, in screen pixels from the left.
    float GetScreenX() const;
    const std::vector<ITabOrderProvider*>& GetChildTabs() const { return _childTabs; }

    void OnResizeScreen();
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    void FitCells();
    void MoveTo(float screenX, float seconds);
    float PixelsPerUnit() const;
    void ReturnToCurrentLater();

    platform::engine::ObjectRef<platform::ui::GridLayoutGroup> _gridLayoutGroup;
    std::vector<ITabOrderProvider*> _childTabs;
    platform::ui::RectTransform* _rectTransform = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    UISubCanvas* _subCanvas = nullptr;
    app::MenuContextLeakDetection* _menuContextLeakDetection = nullptr;
    int _stepOnX = 0;
    int _currentTab = 0;
    platform::signals::SubscriptionToken _resize;
};

}  // namespace ui

#pragma once
// A list as the menu builds one, for the scroll view's tests: an overlay
// canvas (one pixel a unit) on an 800x600 screen, a view at pixels
// (100, 100)-(300, 400) with a ScrollRect and a background image, its
// Viewport child (a RectMask2D over the whole view) and the Content below it:
// anchored to the top, `rows` rows of 100 units, each an image with a
// button that counts its clicks. Pointer helpers step one frame per event.

#include "platform/engine/host/Host.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "tests/support/HostFixture.h"

#include <string>
#include <vector>

namespace scroll_test {

using platform::engine::SceneObject;
using platform::engine::Vector2;
namespace ui = platform::ui;

struct ScrollList {
    SceneObject* view = nullptr;
    ui::ScrollRect* scroll = nullptr;
    SceneObject* viewport = nullptr;
    ui::RectTransform* content = nullptr;
    std::vector<SceneObject*> rows;
    std::vector<int> clicks;  // per row
    std::vector<platform::engine::CallbackToken> tokens;

    float contentY() const { return content->anchoredPosition().y; }
};

inline ui::RectTransform& Place(SceneObject& object, SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 pivot, Vector2 position, Vector2 size) {
    object.SetParent(&parent);
    ui::RectTransform& rect = object.AddComponent<ui::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// Builds the event system, the canvas and the list; the list's rows are 100
// units high and as wide as the content (`contentWidth` more than the view).
inline void BuildEventSystem() {
    SceneObject& events = SceneObject::Create("EventSystem");
    events.AddComponent<ui::EventSystem>();
    events.AddComponent<ui::StandaloneInputModule>();
}

inline ScrollList BuildList(int rows, float extraWidth = 0.0f) {
    ScrollList list;
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    list.view = &SceneObject::Create("List");
    Place(*list.view, canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 300});
    list.view->AddComponent<ui::Image>();
    list.scroll = &list.view->AddComponent<ui::ScrollRect>();
    list.viewport = &SceneObject::Create("Viewport");
    ui::RectTransform& viewport = Place(*list.viewport, *list.view, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    list.viewport->AddComponent<ui::RectMask2D>();
    SceneObject& content = SceneObject::Create("Content");
    list.content = &Place(content, *list.viewport, {0, 1}, {1, 1}, {0, 1}, {0, 0},
                          {extraWidth, 100.0f * static_cast<float>(rows)});
    list.scroll->SetContent(list.content);
    list.scroll->SetViewport(&viewport);
    list.scroll->SetHorizontal(false);
    list.scroll->SetVertical(true);
    list.clicks.assign(static_cast<std::size_t>(rows), 0);
    for (int i = 0; i < rows; ++i) {
        SceneObject& row = SceneObject::Create("Row" + std::to_string(i));
        Place(row, content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -100.0f * static_cast<float>(i)}, {0, 100});
        row.AddComponent<ui::Image>();
        int* counter = &list.clicks[static_cast<std::size_t>(i)];
        list.tokens.push_back(row.AddComponent<ui::Button>().onClick().Add([counter] { ++*counter; }));
        list.rows.push_back(&row);
    }
    return list;
}

// One pointer, the mouse's left button or finger 3, one frame per call.
class Pointer {
public:
    Pointer(test_support::HostHarness& harness, bool touch) : _harness(harness), _touch(touch) {}

    void Press(Vector2 at) { Send(at, platform::engine::TouchPhase::Began, true, false); }
    void MoveTo(Vector2 at) { Send(at, platform::engine::TouchPhase::Moved, false, false); }
    void Release(Vector2 at) { Send(at, platform::engine::TouchPhase::Ended, false, true); }
    // Presses at `from`, moves in `steps` equal frames to `to`, releases there.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Release(to);
    }

private:
    void Send(Vector2 at, platform::engine::TouchPhase phase, bool down, bool up) {
        platform::engine::InputDevice& input = _harness.host().Input();
        if (_touch) {
            input.QueueTouch({.fingerId = 3, .phase = phase, .position = at, .deltaPosition = at - _last});
        } else {
            input.QueueMousePosition(at);
            if (down) input.QueueMouseButton(0, true);
            if (up) input.QueueMouseButton(0, false);
        }
        _last = at;
        _harness.Step();
    }

    test_support::HostHarness& _harness;
    bool _touch;
    Vector2 _last;
};

}  // namespace scroll_test

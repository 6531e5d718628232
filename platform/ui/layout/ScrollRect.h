#pragma once
// A scroll view in its least form: the content rectangle it moves, which
// directions may scroll, and the horizontal position normalised to 0..1
// (0 the content's left end in view, 1 its right end). Setting the position
// places the content and raises onValueChanged with it. No dragging yet.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <memory>

namespace platform::ui {

class ScrollRect : public engine::Behaviour {
public:
    RectTransform* content() const { return _content.Get(); }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }

    float horizontalNormalizedPosition() const { return _horizontalPosition; }
    void SetHorizontalNormalizedPosition(float value) {
        _horizontalPosition = std::clamp(value, 0.0f, 1.0f);
        if (RectTransform* rect = _content.Get(); rect != nullptr) {
            const RectTransform* view = gameObject().GetComponent<RectTransform>();
            const float overflow = std::max(0.0f, rect->rect().width - (view != nullptr ? view->rect().width : 0.0f));
            auto position = rect->anchoredPosition();
            position.x = -overflow * _horizontalPosition;
            rect->SetAnchoredPosition(position);
        }
        _onValueChanged->Invoke(_horizontalPosition);
    }
    engine::CallbackList<float>& onValueChanged() { return *_onValueChanged; }

    void DescribeFields(engine::FieldVisitor& fields) override {
        Behaviour::DescribeFields(fields);
        fields.Field("content", _content);
        fields.Field("horizontal", _horizontal);
        fields.Field("vertical", _vertical);
    }

private:
    engine::ObjectRef<RectTransform> _content;
    bool _horizontal = true;
    bool _vertical = false;
    float _horizontalPosition = 0.0f;
    std::unique_ptr<engine::CallbackList<float>> _onValueChanged = std::make_unique<engine::CallbackList<float>>();
};

}  // namespace platform::ui

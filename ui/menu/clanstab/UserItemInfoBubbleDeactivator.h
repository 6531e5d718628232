#pragma once
// A press on this object closes the clans page's member info bubble.

#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/ui/events/IPointerDownHandler.h"

#include <string_view>

namespace ui {

class UserItemInfoBubble;

class UserItemInfoBubbleDeactivator : public platform::engine::Behaviour, public platform::ui::IPointerDownHandler {
public:
    static constexpr std::string_view ClassName = "UserItemInfoBubbleDeactivator";

    void Construct(UserItemInfoBubble* bubble) { _bubble = bubble; }
    void OnPointerDown(const platform::ui::PointerEventData& eventData) override;

private:
    UserItemInfoBubble* _bubble = nullptr;
};

}  // namespace ui

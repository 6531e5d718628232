#pragma once
// One button of the resource chooser: Reinitialize (type, choice) shows the
// type's small icon and adds one click action that passes the type to the
// choice and then drops every click action (a button answers once per
// show). Without small icons from the locator it shows the type's plain
// icon; an icon answer meant for an earlier show of a reused button is
// dropped.

#include "level/tasks/records/EResourceType.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

#include <functional>

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace ui {

class IUIIconLocator;

class UISelectableResourcesButton : public platform::engine::Behaviour {
public:
    using Choice = std::function<void(level::EResourceType)>;

    class Pool : public platform::di::ComponentMemoryPool<UISelectableResourcesButton, level::EResourceType, Choice> {
    protected:
        void OnDespawned(UISelectableResourcesButton* button) override {
            ComponentMemoryPool::OnDespawned(button);
            button->Despawned();
        }
    };

    // Orders by resource type, ascending; a missing button compares equal.
    struct Comparer {
        bool operator()(const UISelectableResourcesButton* a, const UISelectableResourcesButton* b) const {
            if (a == nullptr || b == nullptr) return false;
            return static_cast<int>(a->GetType()) < static_cast<int>(b->GetType());
        }
    };

    void Construct(IUIIconLocator* uiIconLocator);
    void Reinitialize(level::EResourceType type, Choice choice);
    void Despawned();
    level::EResourceType GetType() const { return _type; }
    platform::ui::Button* ButtonComponent() const { return _button.Get(); }
    platform::ui::Image* IconImage() const { return _iconImage.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    IUIIconLocator* _uiIconLocator = nullptr;
    platform::engine::ObjectRef<platform::ui::Image> _iconImage;
    platform::engine::ObjectRef<platform::ui::Button> _button;
    level::EResourceType _type{};
    platform::engine::CallbackToken _click;
    int _shows = 0;
};

}  // namespace ui

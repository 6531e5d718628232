#pragma once
// A resource of a hint row: its icon and "+" with the count.

#include "level/tasks/records/ResourceStack.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/render/Color.h"
#include "ui/hud/hints/HintRowElement.h"

#include <string>

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class UIHintRowItem : public HintRowElement {
public:
    class Pool : public platform::di::ComponentMemoryPool<UIHintRowItem, platform::engine::Transform*, level::ResourceStack> {
    protected:
        void OnDespawned(UIHintRowItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    // The first image and text at or below the root.
    void Construct(IUIIconLocator* uiIconLocator);
    const platform::ui::Text* GetText() const { return _text; }
    const platform::ui::Image* GetImage() const { return _image; }
    void Reinitialize(platform::engine::Transform* parent, level::ResourceStack stack);
    void Despawned();

private:
    platform::ui::Image* _image = nullptr;
    platform::ui::Text* _text = nullptr;
    IUIIconLocator* _uiIconLocator = nullptr;
};

}  // namespace ui

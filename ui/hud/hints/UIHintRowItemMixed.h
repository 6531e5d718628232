#pragma once
// What the player has against what is needed: the icon, the amount held in
// the row's colour, then "/" with the amount needed.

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

class UIHintRowItemMixed : public HintRowElement {
public:
    class Pool : public platform::di::ComponentMemoryPool<UIHintRowItemMixed, platform::engine::Transform*, level::ResourceStack, level::ResourceStack, platform::engine::Color> {
    protected:
        void OnDespawned(UIHintRowItemMixed* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    // The first image at or below the root; the texts below the children
    // "First" and "Second". The first text's template colour is kept and
    // given back on each return to the pool.
    void Construct(IUIIconLocator* uiIconLocator);
    const platform::ui::Text* GetTextFirst() const { return _textFirst; }
    const platform::ui::Text* GetTextSecond() const { return _textSecond; }
    const platform::ui::Image* GetImage() const { return _image; }
    void Reinitialize(platform::engine::Transform* parent, level::ResourceStack have, level::ResourceStack need, platform::engine::Color color);
    void Despawned();

private:
    platform::ui::Image* _image = nullptr;
    platform::ui::Text* _textFirst = nullptr;
    platform::ui::Text* _textSecond = nullptr;
    IUIIconLocator* _uiIconLocator = nullptr;
    platform::engine::Color _color;
};

}  // namespace ui

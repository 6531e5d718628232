#pragma once
// A text between the items of a hint row (the "/" of alternatives).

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

class UIHintRowItemText : public HintRowElement {
public:
    class Pool : public platform::di::ComponentMemoryPool<UIHintRowItemText, platform::engine::Transform*, std::string> {
    protected:
        void OnDespawned(UIHintRowItemText* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    // The first text at or below the root.
    void Construct();
    const platform::ui::Text* GetText() const { return _text; }
    void Reinitialize(platform::engine::Transform* parent, std::string text);
    void Despawned();

private:
    platform::ui::Text* _text = nullptr;
};

}  // namespace ui

#pragma once
// The question mark of a hint row: whatever its template shows.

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

class UIHintRowItemQuestion : public HintRowElement {
public:
    class Pool : public platform::di::ComponentMemoryPool<UIHintRowItemQuestion, platform::engine::Transform*> {
    protected:
        void OnDespawned(UIHintRowItemQuestion* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };


    void Reinitialize(platform::engine::Transform* parent);
    void Despawned();

private:

};

}  // namespace ui

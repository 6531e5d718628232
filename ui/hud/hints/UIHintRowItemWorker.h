#pragma once
// Workers of a kind in a hint row: their picture (the given sprite, else the
// worker type's icon) and "available/needed".

#include "level/tasks/records/ResourceStack.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/render/Color.h"
#include "ui/hud/hints/HintRowElement.h"

#include <string>

namespace level {
enum class EWorkerType : int;
}

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class UIHintRowItemWorker : public HintRowElement {
public:
    class Pool : public platform::di::ComponentMemoryPool<UIHintRowItemWorker, platform::engine::Transform*, level::EWorkerType, std::string, int, int> {
    protected:
        void OnDespawned(UIHintRowItemWorker* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    // The first image and text at or below the root.
    void Construct(IUIIconLocator* uiIconLocator);
    const platform::ui::Text* GetText() const { return _text; }
    const platform::ui::Image* GetImage() const { return _image; }
    void Reinitialize(platform::engine::Transform* parent, level::EWorkerType workerType, std::string sprite, int count, int needed);
    void Despawned();

private:
    platform::ui::Image* _image = nullptr;
    platform::ui::Text* _text = nullptr;
    IUIIconLocator* _uiIconLocator = nullptr;
};

}  // namespace ui

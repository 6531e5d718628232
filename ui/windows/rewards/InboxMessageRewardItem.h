#pragma once
// One gift of the inbox window's list: its icon and amount. Pooled: spawning
// sets both and moves the item under the list's content, placed in the
// content's own space.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>

namespace platform::engine {
class Transform;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class InboxMessageRewardItem : public platform::engine::Behaviour {
public:
    class Pool
        : public platform::di::ComponentMemoryPool<InboxMessageRewardItem, std::string, std::string, platform::engine::Transform*> {
    protected:
        void OnDespawned(InboxMessageRewardItem* item) override {
            ComponentMemoryPool<InboxMessageRewardItem, std::string, std::string, platform::engine::Transform*>::OnDespawned(item);
            item->Despawned();
        }
    };

    void Reinitialize(std::string sprite, std::string text, platform::engine::Transform* parent);
    void Despawned() {}

    std::string Icon() const;
    void SetIcon(std::string sprite);
    std::string Count() const;
    void SetCount(std::string text);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Image> _icon;
    platform::engine::ObjectRef<platform::ui::Text> _count;
};

}  // namespace ui

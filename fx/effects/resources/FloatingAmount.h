#pragma once
// What both rising amounts over the map share: the image and text found
// under the object, and the pool that switches an amount off on return.
// Spawned on at the position with its label set and the resource icon asked
// for (set when it arrives, unless the object was spawned again meanwhile);
// returned off. TSelf is the amount itself, so each kind keeps a pool of
// its own.

#include "level/tasks/records/ResourceStack.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <cstdint>
#include <string>
#include <utility>

namespace fx::detail {

template <class TSelf>
class FloatingAmount : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<TSelf, platform::engine::Vector3, level::ResourceStack> {
    protected:
        void OnDespawned(TSelf* item) override {
            platform::di::ComponentMemoryPool<TSelf, platform::engine::Vector3, level::ResourceStack>::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(ui::IUIIconLocator* uiIconLocator) {
        _uiIconLocator = uiIconLocator;
        _image = gameObject().template GetComponentInChildren<platform::ui::Image>(true);
        _text = gameObject().template GetComponentInChildren<platform::ui::Text>(true);
    }

    void Despawned() {
        ++_spawnSerial;
        gameObject().SetActive(false);
    }

    platform::ui::Image* GetImage() const { return _image; }
    platform::ui::Text* GetText() const { return _text; }

protected:
    void Show(const platform::engine::Vector3& position, const level::ResourceStack& stack, std::string label) {
        const std::uint64_t spawn = ++_spawnSerial;
        gameObject().SetActive(true);
        transform().SetPosition(position);
        if (_text != nullptr) _text->SetText(std::move(label));
        if (_uiIconLocator == nullptr || _image == nullptr) return;
        platform::engine::ObjectRef<platform::ui::Image> weak(_image);
        const std::uint64_t* current = &_spawnSerial;
        platform::engine::ObjectRef<TSelf> self(static_cast<TSelf*>(this));
        _uiIconLocator->GetResourceIconAsync(stack.ResourceType, [weak, self, current, spawn](const std::string& sprite) {
            if (self.Get() == nullptr || *current != spawn) return;
            if (platform::ui::Image* alive = weak.Get()) alive->SetSprite(sprite);
        });
    }

private:
    platform::ui::Image* _image = nullptr;
    platform::ui::Text* _text = nullptr;
    ui::IUIIconLocator* _uiIconLocator = nullptr;
    std::uint64_t _spawnSerial = 0;
};

}  // namespace fx::detail

#pragma once
// The spacer between two cards of the level chest scroller: only its width
// changes. Spawned, returned and re-initialised by its Pool at width 0.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"

#include <string_view>

namespace platform::ui {
class RectTransform;
}

namespace ui {

class LevelChestSpace : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "LevelChestSpace";

    class Pool : public platform::di::ComponentMemoryPool<LevelChestSpace> {
    protected:
        void OnSpawned(LevelChestSpace* item) override;
        void OnDespawned(LevelChestSpace* item) override;
    };

    void Reinitialize();
    void SetWidth(float width);
    float Width() const;
    platform::ui::RectTransform* GetRectTransform() const { return _rectTransform; }

private:
    platform::ui::RectTransform* _rectTransform = nullptr;
};

}  // namespace ui

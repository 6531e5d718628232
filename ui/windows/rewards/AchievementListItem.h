#pragma once
// One row of the achievement window: the achievement's id as its name (ids,
// not localised names) and "count/target". Pooled under the window's
// content node; spawning re-initialises a pooled row.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>

namespace core {
class ILocalizationSystem;
}
namespace platform::ui {
class Text;
}
namespace meta {
struct SingleAchievementSettings;
}

namespace ui {

class AchievementListItem : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<AchievementListItem, const meta::SingleAchievementSettings*, int> {};

    void Construct(core::ILocalizationSystem* localizationSystem) { _localizationSystem = localizationSystem; }

    void Reinitialize(const meta::SingleAchievementSettings* achievement, int count);
    void SetCount(int count, int target);
    const std::string& GetId() const { return _id; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _nameText;
    platform::engine::ObjectRef<platform::ui::Text> _countText;
    std::string _id;
    [[maybe_unused]] core::ILocalizationSystem* _localizationSystem = nullptr;
};

}  // namespace ui

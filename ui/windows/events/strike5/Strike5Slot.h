#pragma once
// A designer strip of the five-streak's progress: per streak level one
// object each for done, current and still to come.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string_view>
#include <vector>

namespace ui {

class Strike5Slot : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "Strike5Slot";
    using Objects = std::vector<platform::engine::ObjectRef<platform::engine::SceneObject>>;

    void SetLevel(int currentLevel);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    Objects LevelActives;
    Objects LevelUnactives;
    Objects LevelDone;
};

}  // namespace ui

#pragma once
// A custom-return object whose listed state indexes use the custom-return
// outline ("CustomReturnOutlineStates").

#include "level/interactables/handlers/outline/CustomReturnOutlineHandler.h"
#include "level/interactables/installers/CustomPipelineInstaller.h"

#include <vector>

namespace level {

class CustomReturnOutlineInstaller : public CustomPipelineInstaller {
public:
    std::vector<int> CustomReturnOutlineStates;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void BindOutlineHandler(ETaskManagerMode mode) override;
};

}  // namespace level

#include "level/interactables/installers/CustomReturnOutlineInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "platform/json/Json.h"

namespace level {

void CustomReturnOutlineInstaller::ReadFields(const nlohmann::json& fields) {
    CustomPipelineInstaller::ReadFields(fields);
    CustomReturnOutlineStates = platform::json::Optional<std::vector<int>>(
        fields, "CustomReturnOutlineStates", CustomReturnOutlineStates, "CustomReturnOutlineInstaller");
}

void CustomReturnOutlineInstaller::BindOutlineHandler(ETaskManagerMode) {
    Container().Bind<std::vector<int>>().FromInstance(std::vector<int>(CustomReturnOutlineStates))
        .WhenInjectedInto<CustomReturnOutlineHandler>();
    BindHandler<CustomReturnOutlineHandler>();
}

}  // namespace level

/*
 * Reads a list of state indexes from the object's fields and hands it to the outline handler that
 * it binds in place of the default one.
 */
#include "level/interactables/installers/CustomReturnOutlineInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void CustomReturnOutlineInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    CustomPipelineInstaller::DescribeFields(fields);
    fields.Field("CustomReturnOutlineStates", CustomReturnOutlineStates);
}

void CustomReturnOutlineInstaller::BindOutlineHandler(ETaskManagerMode) {
    // The condition keeps this bare vector<int> from being injected into other classes that ask
    // for the same type.
    Container().Bind<std::vector<int>>().FromInstance(std::vector<int>(CustomReturnOutlineStates))
        .WhenInjectedInto<CustomReturnOutlineHandler>();
    BindHandler<CustomReturnOutlineHandler>();
}

}  // namespace level

/*
 * Hands the designer's two settings to the counter through the container, limited to that one
 * consumer so that other injected types in it do not pick them up.
 */
#include "level/interactables/components/counters/TextStorageCounterInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Text.h"

namespace level {

void TextStorageCounterInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Text", Text);
    fields.Field("CountMode", CountMode);
}

void TextStorageCounterInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<TextStorageCounter::ECountMode>().FromInstance(CountMode).WhenInjectedInto<TextStorageCounter>();
    // An unset text is left unbound, since binding dereferences it; TextStorageCounter::Construct
    // reports a missing text.
    if (Text != nullptr) c.Bind<platform::ui::Text>().FromInstance(*Text).WhenInjectedInto<TextStorageCounter>();
    c.Bind<TextStorageCounter>().FromComponentInChildren(true).AsSingle();
}

}  // namespace level

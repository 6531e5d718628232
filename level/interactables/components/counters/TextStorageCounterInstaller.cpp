#include "level/interactables/components/counters/TextStorageCounterInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "platform/ui/Text.h"

namespace level {

void TextStorageCounterInstaller::ReadFields(const nlohmann::json& fields) {
    CountMode = static_cast<TextStorageCounter::ECountMode>(platform::json::Optional<int>(
        fields, "CountMode", static_cast<int>(CountMode), "TextStorageCounterInstaller"));
}

void TextStorageCounterInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<TextStorageCounter::ECountMode>().FromInstance(CountMode).WhenInjectedInto<TextStorageCounter>();
    if (Text != nullptr) c.Bind<platform::ui::Text>().FromInstance(*Text).WhenInjectedInto<TextStorageCounter>();
    c.Bind<TextStorageCounter>().FromComponentInChildren(true).AsSingle();
}

}  // namespace level

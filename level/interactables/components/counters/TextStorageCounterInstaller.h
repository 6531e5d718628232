#pragma once
// Binds a text counter in its interactable's sub-container: the designer's
// text component and count mode for the TextStorageCounter only, and the
// first TextStorageCounter on the object or below.

#include "level/interactables/components/counters/TextStorageCounter.h"
#include "platform/di/InstallerComponent.h"

namespace platform::ui {
class Text;
}

namespace level {

class TextStorageCounterInstaller : public platform::di::InstallerComponent {
public:
    // Designer.
    platform::ui::Text* Text = nullptr;
    TextStorageCounter::ECountMode CountMode = TextStorageCounter::ECountMode::Resources;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void InstallBindings() override;
};

}  // namespace level

#pragma once
// Registers the menu screen's components for scene documents ("HomeScreen",
// "HSPlayButton", "HSDropListButton", "HomeScreenButton", "MailButton",
// "UIFacebookUserProfile"), once per registry.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterMenuComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui

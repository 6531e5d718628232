/*
 * Puts up the loading screen by switching scene objects on and off. The designer lists one content
 * object per window type, and a show picks the type from its first argument. OnShowBegin passes
 * that type to SetSkin and then fills the hint line. Construct must run before the first show,
 * since it stores the hint source and registers the window.
 */
#include "ui/windows/level/LoadingLevelWindow.h"

#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <span>

template <>
struct platform::engine::FieldEnum<ui::LoadingLevelWindow::EWindowType> {
    // The numbers repeat the values of EWindowType, so a change to one needs the same change in
    // the other.
    static constexpr FieldEnumMember kMembers[] = {{"Simple", 0}, {"Challenge", 1}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, LoadingLevelWindow::WindowDescription& description) {
    fields.Field("WindowType", description.WindowType);
    fields.Field("Content", description.Content);
}

void LoadingLevelWindow::Construct(WindowManager& windowManager, IHintManager* hintManager) {
    _hintManager = hintManager;
    windowManager.RegisterWindow(*this);
}

// An empty argument list throws std::out_of_range from at(0), and a first argument of another type
// throws std::bad_any_cast.
void LoadingLevelWindow::OnShowBegin(const std::vector<std::any>& args) {
    // Read first: a show without its params must not leave the window counted as showing.
    const EWindowType type = std::any_cast<const WindowParams&>(args.at(0)).WindowType;
    BaseWindow::OnShowBegin(args);
    _windowType = type;
    SetSkin(_windowType);
    // The next hint is asked for only when there is a text to show it.
    if (auto* hint = _textHint.Get(); hint != nullptr && _hintManager != nullptr) hint->SetText(_hintManager->GetNextHint());
}

// Goes through the whole list, so the skin of an earlier show is switched off in the same pass. A
// type with no entry leaves the listed objects inactive, and an entry without an object is
// skipped.
void LoadingLevelWindow::SetSkin(EWindowType type) {
    for (const WindowDescription& description : _windowDescriptions) {
        if (platform::engine::SceneObject* content = description.Content.Get()) {
            content->SetActive(description.WindowType == type);
        }
    }
}

// An empty list counts as invalid, although all_of alone would accept it. Repeated or absent types
// are not checked.
bool LoadingLevelWindow::IsWindowDescriptionsValid(const std::vector<WindowDescription>& descriptions) {
    return !descriptions.empty() && std::all_of(descriptions.begin(), descriptions.end(),
                                                [](const WindowDescription& d) { return d.IsValid(); });
}

void LoadingLevelWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_textHint", _textHint);
    fields.Field("_windowDescriptions", _windowDescriptions);
}

}  // namespace ui

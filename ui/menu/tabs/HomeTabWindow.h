#pragma once
// The home page of the bottom pager: the home screen's content (play button,
// chests, events scroll) in the page's own sub-container. Showing it turns
// its input on and announces the page (TabWindowOpenedSignal, Home) 0.2 s
// later in real time, also when a hide comes first; the announcement dies
// with the page. Hiding turns its input off. Its first show starts the mail
// button (_mailButton: it loads the inbox) and the daily reward chest, and
// lets the chest offer its tutorial. GetAdChest and GetPlayButton hand the
// autoplay bot the page's widgets; a page without one fails with the
// container's resolve error.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/menu/tabs/TabWindow.h"

#include <string_view>

namespace platform::di {
class DiContainer;
}
namespace platform::ui {
class Text;
}

namespace ui {

class MailButton;
class UIAdChest;
class UIPlayButton;

class HomeTabWindow : public TabWindow {
public:
    static constexpr std::string_view ClassName = "HomeTabWindow";
    static constexpr float kAnnounceDelaySeconds = 0.2f;

    using InjectBase = TabWindow;
    void Construct(platform::di::DiContainer& container);

    void Show(std::vector<std::any> args) override;
    void Hide() override;

    // The page's sub-container (its widgets are resolved from it).
    platform::di::DiContainer* Container() const { return _container; }
    UIAdChest& GetAdChest();
    UIPlayButton& GetPlayButton();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::di::DiContainer* _container = nullptr;
    platform::engine::ObjectRef<MailButton> _mailButton;
    bool _shownOnce = false;
};

// A placeholder page with one localised header; nothing installs it in this
// build.
class ComingSoonTabWindow : public TabWindow {
public:
    static constexpr std::string_view ClassName = "ComingSoonTabWindow";

    using InjectBase = TabWindow;
    void Construct();

    void Show(std::vector<std::any> args) override;
    void Hide() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Localize() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _headerText;
};

}  // namespace ui

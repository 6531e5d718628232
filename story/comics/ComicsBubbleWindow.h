#pragma once
// The level's speech bubble: a window of the level's manager (so the level
// pauses while it shows) without show or hide animation, drawing its line
// through the ComicsBubbleItem child whose Align matches.
//
// Protocol: Show(args) with args[0] a WindowParams. A show in Victory or
// GameOver, or with the profile's skip flag set, is declined: the window
// hides itself at once (callback and ComicsCloseSignal included), so it is
// never recorded as open and leaves no pause. Next and close react only
// after 0.7 s of real time from the show; close sets the skip flag first.
// Hide: hide-begin, the object off, every item hidden, hide-complete (the
// showing flag cleared, WindowHideSignal), ComicsCloseSignal, then the
// callback, once: so whoever the callback wakes finds the window closed.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "story/comics/BubbleAlign.h"
#include "ui/windows/base/BaseWindow.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class IGameStateSource;
}
namespace ui {
class GameWindowManager;
class UIButton2022;
}  // namespace ui

namespace story {

class ComicsBubbleItem;

class ComicsBubbleWindow : public ui::BaseWindow {
public:
    static constexpr std::string_view ClassName = "ComicsBubbleWindow";
    static constexpr float kTapGuardSeconds = 0.7f;

    struct WindowParams {
        std::string Id;
        std::function<void()> Callback;
        platform::engine::Vector3 Position;
        BubbleAlign Align = BubbleAlign::UpRight;
        int Skin = 0;
    };

    using InjectBase = ui::BaseWindow;
    void Construct(app::IGameStateSource& gameManager, ui::GameWindowManager& windowManager);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void Hide() override;
    void OnCloseClick() override;
    void OnNextClick();

    const WindowParams& Params() const { return _params; }
    const std::vector<ComicsBubbleItem*>& Items() const { return _bubbleItems; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    bool IsDeclined() const;
    bool TapGuardPassed() const;
    void SetSkipComics();

    platform::engine::ObjectRef<ui::UIButton2022> _nextButton;
    app::IGameStateSource* _gameManager = nullptr;
    ui::GameWindowManager* _levelWindowManager = nullptr;
    WindowParams _params;
    std::vector<ComicsBubbleItem*> _bubbleItems;
    float _openTime = 0;
    platform::engine::CallbackToken _nextClick;
};

}  // namespace story

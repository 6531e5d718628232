#pragma once
// The menu's pointer window: darkens the screen around one interface
// element, points at it with an animated arrow and shows one localised text
// beside it. Project-wide, registered with the common window manager; its
// show routine runs on the AsyncManager, so it runs while the window's own
// object is still inactive.
//
// Show (args[0] a shared MenuTutorialWindowParams): after the record's
// ShowDelay the play buttons go off (EnablePlayButtonSignal false), the cut-
// out, arrow and text are placed by the record's Align and Offset and the
// window fades in (0.2 s); at the end of the fade-in the tutorial counts as
// seen ("tutorial_visibled_" + IdTutorial). A record that is missing, or
// whose element is gone, is logged and the window hides at once (nothing
// shown, no window left open) and reports completion, so the queue goes on.
//
// The close button and the back key run the record's Callback, give the play
// buttons back and hide through the manager. Hide (from any caller: a hide-
// all or a scene change skip the close) stops a waiting show, gives back the
// play buttons this show took, fades out (0.2 s) and then fires
// TutorialCompleteSignal with the record. A fade-in cut short by a hide ends
// without its last step: the tutorial is not seen.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Tween.h"
#include "story/tutorials/MenuTutorialWindowParams.h"
#include "ui/windows/base/BaseWindow.h"

#include <memory>
#include <string_view>

namespace app {
class AsyncManager;
}
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::ui {
class RectTransform;
class Text;
}  // namespace platform::ui

namespace story {

class MenuTutorialWindow : public ui::BaseWindow {
public:
    static constexpr std::string_view ClassName = "MenuTutorialWindow";

    using InjectBase = ui::BaseWindow;
    void Construct(ui::WindowManager& windowManager, app::AsyncManager& asyncManager);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void Hide() override;
    void OnCloseClick() override;
    // As the close button; the back key is answered here.
    bool OnBackButton() override;

    const std::shared_ptr<MenuTutorialWindowParams>& GetTutorialWindowParams() const { return _tutorialWindowParams; }
    static platform::engine::Vector3 GetNormalDirection(EAlign align);
    static float GetOffset(EAlign align, const platform::ui::RectTransform& rect);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::routines::Routine ShowRoutine(std::shared_ptr<MenuTutorialWindowParams> params);
    void OnFadeInComplete();
    void GivePlayButtonsBack();
    void SetArrowVisible(bool visible);
    platform::engine::Vector3 ElementPosition() const;

    // Designer fields.
    platform::engine::ObjectRef<ui::UIButton2022> _closeButton;
    platform::engine::ObjectRef<platform::ui::Text> _tutorialText;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _arrow;
    platform::engine::ObjectRef<platform::ui::RectTransform> _content;
    platform::engine::ObjectRef<platform::ui::RectTransform> _back;

    platform::ui::RectTransform* _arrowRect = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    float _spentTime = 0;
    std::shared_ptr<MenuTutorialWindowParams> _tutorialWindowParams;
    platform::routines::RoutineHandle _showRoutine;
    platform::tween::Tween _fade;
    // This show switched the play buttons off and has not given them back.
    bool _playButtonsOff = false;
    // This show came up (ScreenVisit reported).
    bool _visited = false;
    platform::engine::CallbackToken _closeClick;
};

}  // namespace story

#pragma once
// One bubble shape of the comics bubble window (a child of it), chosen by
// its Align. Show places its background at a world position, writes the
// localised line, activates the item transparent and starts the fitting
// routine: at the end of the frame (the layout built) a bubble whose rect
// reaches past the right screen edge is mirrored (item and text scale x -1,
// so the text still reads), and only then made visible. Hide resets it.
// The skin number is received and not applied.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "story/comics/BubbleAlign.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
}
namespace core {
class ILocalizationSystem;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace story {

class ComicsBubbleItem : public platform::engine::Behaviour {
public:
    BubbleAlign Align = BubbleAlign::UpRight;

    void Construct(core::ILocalizationSystem* localizationSystem, app::AsyncManager* asyncManager);

    void Show(const platform::engine::Vector3& position, std::string_view lockitId, int skinNumber);
    void Hide();
    bool IsMirrored() const { return _mirrored; }
    float Alpha() const;
    std::string Line() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::routines::Routine Fit();
    void Prepare();

    platform::engine::ObjectRef<platform::ui::Text> _text;
    platform::engine::ObjectRef<platform::engine::SceneObject> _background;
    std::vector<std::string> _skins;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    platform::ui::RectTransform* _rectTransformParent = nullptr;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    platform::ui::Image* _backgroundImage = nullptr;
    platform::routines::RoutineHandle _fitting;
    bool _mirrored = false;
};

}  // namespace story

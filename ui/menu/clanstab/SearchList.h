#pragma once
// The search of the clans page (Search sub-tab): a name of at least three
// characters finds clans; entry i shows the i-th clan from the end of the
// answer, reused in place. Only the latest search's answer is shown: one
// that comes after a newer search or a reset is dropped. The results stay
// until the next search or reset and take the fresh data of every clan-list
// load (TeamInfoLoadedSignal). Clans that banned the player are listed, with
// their button off.
//
// Protocol: shown and hidden by its sub-tab; its fill runs on the shared
// runner in one step.

#include "online/backend/records/TeamDescription.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/clanstab/TeamItem.h"
#include "ui/menu/tabs/ContentList.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
}
namespace platform::ui {
class Button;
class InputField;
class Text;
}  // namespace platform::ui

namespace ui {

struct TeamInfoLoadedSignal;
class WindowManager;

class SearchList : public ContentList {
public:
    static constexpr std::string_view ClassName = "SearchList";
    static constexpr int kMinSearchLength = 3;
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kHiddenScale = 0.2f;

    using InjectBase = ContentList;
    void Construct(app::AsyncManager& asyncManager, TeamItem::SearchPool& pool, WindowManager* windowManager);

    void Show() override;
    void Dispose() override;
    void OnFindClick();
    void OnResetClick();
    char32_t OnValidateInput(const std::string& text, int index, char32_t added);
    void OnTeamInfoLoaded(const TeamInfoLoadedSignal& signal);
    void Localize();

    const std::vector<TeamItem*>& Items() const { return _items; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    platform::routines::Routine FillRoutine(std::vector<online::TeamDescription> teams);
    void Toast(const char* key);
    void Sound(bool cancel);

    platform::engine::ObjectRef<platform::ui::Button> _findButton;
    platform::engine::ObjectRef<platform::ui::Button> _resetButton;
    platform::engine::ObjectRef<platform::ui::InputField> _input;
    platform::engine::ObjectRef<platform::ui::Text> _placeholder;
    platform::engine::ObjectRef<platform::ui::Text> _label;
    platform::engine::ObjectRef<platform::ui::Text> _findText;

    app::AsyncManager* _asyncManager = nullptr;
    TeamItem::SearchPool* _pool = nullptr;
    WindowManager* _windowManager = nullptr;
    std::vector<TeamItem*> _items;
    platform::routines::RoutineHandle _routine;
    // Counts the searches and resets: an answer to an older search is dropped.
    std::uint64_t _search = 0;
    bool _disposed = false;
    int _validator = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::engine::CallbackToken _find;
    platform::engine::CallbackToken _reset;
    platform::signals::SubscriptionToken _localized;
    platform::signals::SubscriptionToken _loaded;
};

}  // namespace ui

/*
 * Declares the accusation window and the per-character view it animates. The window owns the views
 * in a vector, and its selection and click callbacks point into that vector. Each view drives its
 * own scale and glow tweens, while the window decides which view is in and which are out.
 */
#pragma once
// The story's accusation: the player picks a character (or nobody),
// confirms in the yes/no panel, and the choice is stored in the event as
// right or wrong, reported, answered by its story dialogue and followed by
// the outcome window. The accusation cannot be dismissed.

#include "meta/events/EventEnums.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "ui/windows/events/story/EventHalloweenWindow.h"

#include <string>
#include <string_view>
#include <vector>

namespace meta {
class ChestManager;
}
namespace platform::ui {
class CanvasGroup;
}

namespace ui {

class DialogueSubWindow;
class IBeforeLevelDialogue;

// One selectable character: its button, the group that grows when chosen and the glow behind it.
// The scales and the time are defaults that the described fields can replace.
struct CharacterView {
    meta::EEventHalloweenCharacter Character = meta::EEventHalloweenCharacter::Gardener;
    platform::engine::ObjectRef<platform::ui::Button> CharacterFacadeButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> CharacterGroup;
    platform::engine::ObjectRef<platform::engine::SceneObject> CharacterBacklight;
    platform::engine::Vector3 DoInScale{1.1f, 1.1f, 1.1f};
    platform::engine::Vector3 DoOutScale{1.0f, 1.0f, 1.0f};
    float TweenTime = 0.5f;
    // Not a described field: SetDefaultView fills it from CharacterBacklight, and it stays null if
    // there is no backlight.
    platform::ui::CanvasGroup* CharacterBacklightCanvasGroup = nullptr;

    void SetDefaultView();
    void DoIn();
    void DoOut();
};

class EventHalloweenChooseCharacterWindow : public EventHalloweenWindow {
public:
    static constexpr std::string_view ClassName = "EventHalloweenChooseCharacterWindow";

    using InjectBase = EventHalloweenWindow;
    void Construct(meta::ChestManager* chestManager, IBeforeLevelDialogue* dialogues) {
        SubSubConstruct(chestManager, dialogues);
    }
    void SubSubConstruct(meta::ChestManager* chestManager, IBeforeLevelDialogue* dialogues);

    void Show(std::vector<std::any> args) override;
    // The view must be an element of Views(), because the selection is compared by address.
    void SelectCharacter(CharacterView& view);
    void OnClickContinue() override;
    // Null means that nobody is selected, which is a valid answer to confirm.
    const CharacterView* Selected() const { return _selectedCharacterView; }
    // Values may be changed through this reference, but adding or removing elements breaks the
    // pointers held by the selection and the clicks.
    std::vector<CharacterView>& Views() { return _characterViews; }
    DialogueSubWindow* Panel() const { return _dialogueSubWindow.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void Accuse(const CharacterView* chosen);
    void ShowOutcome();

    platform::engine::ObjectRef<platform::ui::Text> _evidanceText;
    std::vector<CharacterView> _characterViews;
    platform::engine::ObjectRef<DialogueSubWindow> _dialogueSubWindow;
    meta::ChestManager* _chestManager = nullptr;
    CharacterView* _selectedCharacterView = nullptr;
    // Kept from Show until the outcome, where it is handed on to the win window.
    EventHalloweenWindowParam _currentEventParam;
    IBeforeLevelDialogue* _dialogues = nullptr;
    std::vector<platform::engine::CallbackToken> _characterClicks;
};

}  // namespace ui

/*
 * Lets the player point at one of several characters and turns the confirmed choice into the
 * story's verdict. Clicks on a character go through SelectCharacter, which keeps at most one
 * selected and animates the views. Continue opens the yes/no panel, and yes leads through Accuse
 * and a dialogue to ShowOutcome, which swaps this window for the win window. The selection is a
 * pointer into _characterViews, so that vector must keep its elements in place once the buttons
 * are hooked up.
 */
#include "ui/windows/events/story/EventHalloweenChooseCharacterWindow.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/windows/events/story/DialogueSubWindow.h"
#include "ui/windows/events/story/EventHalloweenWinWindow.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"
#include "ui/windows/managers/MenuWindowManager.h"

#include <algorithm>
#include <cctype>

namespace ui {

using Character = meta::EEventHalloweenCharacter;

namespace {

// Builds the name part of a dialogue id, so "Butler" becomes "butler". The lambda takes unsigned
// char because std::tolower is undefined for negative char values.
std::string LowerName(Character character) {
    std::string name = core::EnumToString(character);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// A value outside the listed characters falls through to the text for accusing nobody. A new
// character needs its own case here.
const char* AccuseKey(Character character) {
    switch (character) {
        case Character::Gardener: return "ui.window.halloween.accuse_gardener";
        case Character::Housemaid: return "ui.window.halloween.accuse_housemaid";
        case Character::Butler: return "ui.window.halloween.accuse_butler";
    }
    return "ui.window.halloween.accuse_no_one";
}

}  // namespace

// CharacterBacklightCanvasGroup is left out because SetDefaultView looks it up at run time.
void DescribeFields(platform::engine::FieldVisitor& fields, CharacterView& view) {
    fields.Field("Character", view.Character);
    fields.Field("CharacterFacadeButton", view.CharacterFacadeButton);
    fields.Field("CharacterGroup", view.CharacterGroup);
    fields.Field("CharacterBacklight", view.CharacterBacklight);
    fields.Field("DoInScale", view.DoInScale);
    fields.Field("DoOutScale", view.DoOutScale);
    fields.Field("TweenTime", view.TweenTime);
}

// Has to run before DoIn and DoOut, which skip the glow as long as its canvas group is unknown.
// Running tweens are killed first, as they would overwrite the values set here.
void CharacterView::SetDefaultView() {
    if (platform::engine::SceneObject* glow = CharacterBacklight.Get()) {
        // Found once and kept. A backlight without a canvas group is given one, since the glow
        // fades through its alpha.
        if (CharacterBacklightCanvasGroup == nullptr) {
            CharacterBacklightCanvasGroup = glow->GetComponent<platform::ui::CanvasGroup>();
            if (CharacterBacklightCanvasGroup == nullptr) {
                CharacterBacklightCanvasGroup = &glow->AddComponent<platform::ui::CanvasGroup>();
            }
        }
        platform::tween::Kill(*CharacterBacklightCanvasGroup);
        CharacterBacklightCanvasGroup->SetAlpha(0.0f);
        // The glow takes no input and lets clicks pass to whatever lies behind it.
        CharacterBacklightCanvasGroup->SetInteractable(false);
        CharacterBacklightCanvasGroup->SetBlocksRaycasts(false);
    }
    if (platform::engine::SceneObject* group = CharacterGroup.Get()) {
        platform::tween::Kill(group->transform());
        group->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void CharacterView::DoIn() {
    if (platform::engine::SceneObject* group = CharacterGroup.Get()) platform::tween::DOScale(group->transform(), DoInScale, TweenTime);
    if (CharacterBacklightCanvasGroup != nullptr) platform::tween::DOFade(*CharacterBacklightCanvasGroup, 1.0f, TweenTime);
}

void CharacterView::DoOut() {
    if (platform::engine::SceneObject* group = CharacterGroup.Get()) platform::tween::DOScale(group->transform(), DoOutScale, TweenTime);
    if (CharacterBacklightCanvasGroup != nullptr) platform::tween::DOFade(*CharacterBacklightCanvasGroup, 0.0f, TweenTime);
}

// Each click callback holds the address of its view, so adding or removing views after this would
// leave the callbacks pointing at the wrong memory.
void EventHalloweenChooseCharacterWindow::SubSubConstruct(meta::ChestManager* chestManager, IBeforeLevelDialogue* dialogues) {
    _chestManager = chestManager;
    _dialogues = dialogues;
    for (CharacterView& view : _characterViews) {
        view.SetDefaultView();
        if (platform::ui::Button* button = view.CharacterFacadeButton.Get()) {
            CharacterView* target = &view;
            _characterClicks.push_back(button->onClick().Add([this, target] { SelectCharacter(*target); }));
        }
    }
}

void EventHalloweenChooseCharacterWindow::OnDestroy() {
    EventHalloweenWindow::OnDestroy();
    _characterClicks.clear();
}

// Puts the window back to nobody selected, whatever the last visit left. The parameter is read
// before args is moved into the base Show.
void EventHalloweenChooseCharacterWindow::Show(std::vector<std::any> args) {
    _currentEventParam = EventHalloweenParamOf(args);
    for (CharacterView& view : _characterViews) view.SetDefaultView();
    _selectedCharacterView = nullptr;
    if (platform::ui::Button* close = _closeButton.Get()) close->gameObject().SetActive(false);
    SetText(_evidanceText.Get(), "ui.window.halloween.evidance");
    SetText(_continueText.Get(), "ui.window.halloween.accuse_no_one");
    SetText(_headerText.Get(), "ui.window.halloween.choose_character_header");
    // Forced, so a panel left open last time vanishes at once and does not fade out over the new
    // opening.
    if (DialogueSubWindow* panel = _dialogueSubWindow.Get()) panel->Hide(true);
    BaseWindow::Show(std::move(args));
}

// Works as a toggle: clicking A selects it, clicking B moves the selection to B, and clicking B
// again leaves nobody selected and the continue label back at accusing no one.
void EventHalloweenChooseCharacterWindow::SelectCharacter(CharacterView& target) {
    SetText(_continueText.Get(), "ui.window.halloween.accuse_no_one");
    if (_selectedCharacterView == &target) {
        _selectedCharacterView = nullptr;
        for (CharacterView& view : _characterViews) view.DoOut();
        return;
    }
    _selectedCharacterView = nullptr;
    for (CharacterView& view : _characterViews) {
        // The target is skipped so that it does not get a shrinking tween just before DoIn starts
        // the growing one.
        if (&view != &target) view.DoOut();
    }
    SetText(_continueText.Get(), AccuseKey(target.Character));
    _selectedCharacterView = &target;
    target.DoIn();
}

// Asks the question but decides nothing; the story changes when yes calls Accuse. Without a panel
// the click has no effect.
void EventHalloweenChooseCharacterWindow::OnClickContinue() {
    DialogueSubWindow* panel = _dialogueSubWindow.Get();
    if (panel == nullptr) return;
    auto text = [this](std::string_view key) {
        return _localizationSystem != nullptr ? _localizationSystem->_(key) : std::string(key);
    };
    DialogueSubWindowParam param;
    param.Yes = text("ui.window.generic.yes");
    param.No = text("ui.window.generic.no");
    param.Header = text("ui.window.halloween.choose_character_header");
    // The actions live on inside the panel, so they hold references that are checked when they run
    // instead of raw pointers to the panel and this window.
    platform::engine::ObjectRef<DialogueSubWindow> panelRef(panel);
    param.NoAction = [panelRef] {
        if (DialogueSubWindow* alive = panelRef.Get()) alive->Hide(false);
    };
    // The choice is fixed when the question opens, so yes accuses the character the question was
    // asked about. Null stands for nobody.
    const CharacterView* chosen = _selectedCharacterView;
    param.Description =
        text(chosen != nullptr ? "ui.window.halloween.accuse_are_you_sure" : "ui.window.halloween.accuse_no_one_description");
    platform::engine::ObjectRef<EventHalloweenChooseCharacterWindow> self(this);
    param.YesAction = [self, chosen] {
        if (EventHalloweenChooseCharacterWindow* alive = self.Get()) alive->Accuse(chosen);
    };
    panel->Show(std::move(param));
}

// Stores the verdict, reports the choice and then plays the matching dialogue. Accusing nobody is
// stored as Wrong, because a right answer needs a chosen view whose character is the culprit.
void EventHalloweenChooseCharacterWindow::Accuse(const CharacterView* chosen) {
    const std::shared_ptr<meta::IEventHalloween>& story = _currentEventParam.CurrentEvent;
    if (!story) return;
    const Character culprit = story->GetTargetCharacter();
    const bool right = chosen != nullptr && chosen->Character == culprit;
    story->SetChooseCharacterState(right ? meta::EEventChooseCharacterState::Correct : meta::EEventChooseCharacterState::Wrong);
    if (_gameAnalyticsGroup != nullptr) {
        _gameAnalyticsGroup->GuiltyWindow(chosen != nullptr ? core::EnumToString(chosen->Character) : std::string("none"));
    }
    // With the butler guilty, choosing him gives "halloween_right_butler", choosing the gardener
    // "halloween_wrong_gardener", and choosing nobody "halloween_wrong_butler", since the
    // culprit's name then fills the gap.
    const std::string id = (right ? "halloween_right_" : "halloween_wrong_") + LowerName(chosen != nullptr ? chosen->Character : culprit);
    // The dialogue may end after this window is gone, so the callback looks the window up again
    // first.
    platform::engine::ObjectRef<EventHalloweenChooseCharacterWindow> self(this);
    auto outcome = [self] {
        if (EventHalloweenChooseCharacterWindow* alive = self.Get()) alive->ShowOutcome();
    };
    if (_dialogues == nullptr) {
        core::LogSystem::Error("[EventHalloweenChooseCharacterWindow] No dialogues for " + id);
        // The outcome still follows without a dialogue, so the story does not stop here.
        outcome();
        return;
    }
    _dialogues->ShowDialogue(id, std::move(outcome));
}

// Passes on the same event pointer, so the win window reads the verdict that Accuse has just
// stored.
void EventHalloweenChooseCharacterWindow::ShowOutcome() {
    HideSelf();
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<EventHalloweenWinWindow>({std::any(_currentEventParam)});
}

void EventHalloweenChooseCharacterWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    EventHalloweenWindow::DescribeFields(fields);
    fields.Field("_evidanceText", _evidanceText);
    fields.Field("_characterViews", _characterViews);
    fields.Field("_dialogueSubWindow", _dialogueSubWindow);
}

}  // namespace ui

/*
 * Plays a dialogue from a queue: Show copies the nodes in, ShowNextWithText takes them off the
 * front until one has text, and SetNode puts that one on screen. A click on next repeats the step,
 * and an empty queue or a skip asks the window manager to hide the window. OnHideBegin then clears
 * the playing state and signals the end, and OnHideComplete runs the caller's callback. Construct
 * has to come before Show, which uses the dialogue system without a null check.
 */
#include "story/dialogues/DialogueWindow.h"

#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "story/dialogues/DialogueSignals.h"
#include "story/dialogues/DialogueSystem.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/windows/managers/WindowManager.h"

#include <any>
#include <exception>

namespace story {
namespace {

void SetActive(const platform::engine::ObjectRef<platform::engine::SceneObject>& ref, bool active) {
    if (auto* object = ref.Get()) object->SetActive(active);
}

// The parent is laid out again at once, so its layout follows the length of the new name without
// waiting for a later layout pass.
void RebuildNameLayout(const platform::engine::ObjectRef<platform::ui::Text>& title) {
    if (auto* text = title.Get(); text != nullptr && text->gameObject().parent() != nullptr) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*text->gameObject().parent());
    }
}

}  // namespace

void DialogueWindow::Construct(DialogueSystem& dialogueSystem, ui::IUIIconLocator* uiIconLocator,
                               app::LocalizationSystem* texts, ui::WindowManager& windowManager) {
    _dialogueSystem = &dialogueSystem;
    _uiIconLocator = uiIconLocator;
    _texts = texts;
    windowManager.RegisterWindow(*this);
}

void DialogueWindow::Initialize() {
    BaseWindow::Initialize();
    // The token is kept so that Dispose can remove the handler, which captures this window.
    if (auto* next = _nextButton.Get()) _nextClick = next->onClick().Add([this] { OnNextClick(); });
}

void DialogueWindow::Dispose() {
    _nextClick.Reset();
    _skipClick.Reset();
    BaseWindow::Dispose();
}

bool DialogueWindow::HasText(const DialogueNode& node) const {
    // Without a localisation system no node counts as having text, so every dialogue is closed as
    // an empty one.
    return _texts != nullptr && _texts->KeyExists(node.LocalKit);
}

// Nodes without text are used up on the way: from a queue of one silent and two spoken nodes the
// first call shows the second node and leaves one. False means the queue is empty and the screen
// was not touched.
bool DialogueWindow::ShowNextWithText() {
    while (!_currentDialogue.empty()) {
        // Moved out before pop_front, which destroys the element at the front.
        DialogueNode node = std::move(_currentDialogue.front());
        _currentDialogue.pop_front();
        if (!HasText(node)) continue;
        SetNode(node);
        return true;
    }
    return false;
}

void DialogueWindow::Show(std::vector<std::any> args) {
    _currentDialogue.clear();
    _params = {};
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
        // argument leaves the default parameters from above.
        if (const auto* params = std::any_cast<WindowParams>(&args[0])) _params = *params;
    }
    try {
        for (const DialogueNode& node : _dialogueSystem->GetDialogue(_params.Id).Nodes) _currentDialogue.push_back(node);
    } catch (const std::exception& error) {
        // A content error: read as a dialogue without text, so whoever waits on it goes on.
        core::LogSystem::Error("[DialogueWindow] ", error.what());
    }
    if (!ShowNextWithText()) {
        // Declined: nothing shows, the manager keeps no open window and no pause.
        gameObject().SetActive(false);
        // The hide steps are called directly because the window was never opened. They still have
        // to run in this order, as the second one runs the callback its caller waits for.
        OnHideBegin();
        OnHideComplete();
        return;
    }
    // By now the first line is already set, so the window does not open with the text of an
    // earlier dialogue.
    if (_signalBus != nullptr) _signalBus->TryFire(DialogueWindowChangedSignal{true});
    transform().SetAsLastSibling();
    BaseWindow::Show({});
    // SetNode has already rebuilt this layout, but before the window was shown; it is repeated now
    // that it is.
    RebuildNameLayout(_characterAlign == ECharacterAlign::Right ? _rightTitleText : _leftTitleText);
}

void DialogueWindow::ToggleContent(ECharacterAlign align) {
    if (align == ECharacterAlign::Right) {
        SetActive(_rightContent, true);
        SetActive(_leftContent, false);
    } else if (align == ECharacterAlign::Left) {
        SetActive(_leftContent, true);
        SetActive(_rightContent, false);
    }
}

void DialogueWindow::SetNode(const DialogueNode& node) {
    _characterAlign = node.Align;
    ToggleContent(node.Align);
    ++_nodeSerial;
    if (!_previousNode || _previousNode->CharacterId != node.CharacterId) {
        if (_uiIconLocator != nullptr) {
            const int serial = _nodeSerial;
            const ECharacterAlign align = node.Align;
            // Expires together with the window. The answer tests it before the serial, because
            // reading the serial of a destroyed window would already be invalid.
            auto life = std::weak_ptr<const void>(_life);
            _uiIconLocator->GetIconToStringAsync(node.CharacterId, [this, serial, align, life](const std::string& sprite) {
                // An answer for a node shown before (or after the window went) is dropped.
                if (life.expired() || serial != _nodeSerial) return;
                SetCharacterImage(align, sprite);
            });
        }
    }
    // Without a localisation system the raw key is shown as the name, and likewise for the line
    // below.
    SetTitleText(node.Align,
                 _localizationSystem != nullptr ? _localizationSystem->_(node.CharacterTitle) : node.CharacterTitle);
    if (auto* line = _dialogueText.Get()) {
        line->SetText(_localizationSystem != nullptr ? _localizationSystem->_(node.LocalKit) : node.LocalKit);
    }
    _previousNode = node;
    // Each new line restarts the tap guard, the first one included, so a tap that opened the
    // window cannot also skip its first line.
    _tapTime = platform::engine::Time::realtimeSinceStartup();
}

void DialogueWindow::SetTitleText(ECharacterAlign align, const std::string& title) {
    const auto& text = align == ECharacterAlign::Right ? _rightTitleText : _leftTitleText;
    if (auto* found = text.Get()) found->SetText(title);
    RebuildNameLayout(text);
}

void DialogueWindow::SetCharacterImage(ECharacterAlign align, const std::string& sprite) {
    _picture = sprite;
    auto& image = align == ECharacterAlign::Right ? _rightCharacter : _leftCharacter;
    if (auto* found = image.Get()) found->SetSprite(sprite);
}

bool DialogueWindow::TapGuardPassed() const {
    // The comparison is strict: for a line shown at 10.0 s, taps count only after 11.0 s. Real
    // time keeps the guard running while the game time is paused.
    return platform::engine::Time::realtimeSinceStartup() - _tapTime > kTapGuardSeconds;
}

void DialogueWindow::CloseThroughManager() {
    if (_windowManager != nullptr) _windowManager->Hide(*this);
}

void DialogueWindow::OnNextClick() {
    if (!IsShowing() || !TapGuardPassed()) return;
    if (ShowNextWithText()) {
        // ShowNextWithText may have changed the side, so the title is chosen by the new alignment.
        RebuildNameLayout(_characterAlign == ECharacterAlign::Right ? _rightTitleText : _leftTitleText);
        return;
    }
    CloseThroughManager();
}

void DialogueWindow::OnSkipClick() {
    if (!IsShowing() || !TapGuardPassed()) return;
    CloseThroughManager();
}

void DialogueWindow::OnHideBegin() {
    BaseWindow::OnHideBegin();
    _currentDialogue.clear();
    // Forgetting the speaker makes the next dialogue ask for its picture again, even if the same
    // character opens it.
    _previousNode.reset();
    if (_signalBus != nullptr) _signalBus->TryFire(DialogueWindowChangedSignal{false});
}

void DialogueWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // The callback is taken out and cleared before it runs, so it runs at most once and may itself
    // open this window again, which overwrites the parameters. The explicit null is needed because
    // a moved-from std::function has no specified content.
    auto callback = std::move(_params.Callback);
    _params.Callback = nullptr;
    if (callback) callback();
}

std::string DialogueWindow::CurrentLine() const { return _dialogueText.Get() != nullptr ? _dialogueText->text() : ""; }

std::string DialogueWindow::CurrentTitle() const {
    const auto& title = _characterAlign == ECharacterAlign::Right ? _rightTitleText : _leftTitleText;
    return title.Get() != nullptr ? title->text() : "";
}

std::string DialogueWindow::CurrentPicture() const { return _picture; }

void DialogueWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_nextButton", _nextButton);
    fields.Field("_leftContent", _leftContent);
    fields.Field("_rightContent", _rightContent);
    fields.Field("_leftCharacter", _leftCharacter);
    fields.Field("_rightCharacter", _rightCharacter);
    fields.Field("_leftTitleText", _leftTitleText);
    fields.Field("_rightTitleText", _rightTitleText);
    fields.Field("_dialogueText", _dialogueText);
}

}  // namespace story

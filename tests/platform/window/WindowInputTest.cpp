#include "platform/engine/host/Screen.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/InputField.h"
#include "platform/window/WindowInput.h"
#include "tests/support/HostFixture.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace platform::engine;
using platform::window::WindowInput;

// Events go through SDL's own queue (its events part needs no display), then
// into the host's input as the window does each frame.
class WindowInputTest : public test_support::HostFixture {
protected:
    WindowInputTest() {
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        host().SetScreenSize(200, 100);
    }
    ~WindowInputTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

public:

    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void Button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    void Motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        Push(event);
    }
    void Window(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        Push(event);
    }
    // One frame of the window: poll, hand over, step. True when a quit came.
    bool Frame() {
        bool quit = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) quit = input.Handle(event) || quit;
        input.EndFrame();
        Step();
        return quit;
    }
    std::optional<Touch> TheTouch() {
        const InputDevice& device = host().Input();
        EXPECT_LE(device.touchCount(), 1);
        if (device.touchCount() == 0) return std::nullopt;
        return device.GetTouch(0);
    }

    WindowInput input{host()};
};

TEST_F(WindowInputTest, PressHoldDragAndReleaseBecomeOneFingersTouches) {
    struct Frame_ {
        std::vector<std::function<void(WindowInputTest&)>> events;
        std::optional<TouchPhase> phase;
        Vector2 position;
        Vector2 delta;
    };
    const Frame_ frames[] = {
        {{[](auto& t) { t.Motion(5, 5); }}, std::nullopt, {}, {}},  // hovering is no touch
        {{[](auto& t) { t.Button(true, 10, 20); }}, TouchPhase::Began, {10, 79}, {}},
        {{}, TouchPhase::Stationary, {10, 79}, {}},
        {{[](auto& t) { t.Motion(15, 30); }, [](auto& t) { t.Motion(20, 40); }}, TouchPhase::Moved, {20, 59}, {10, -20}},
        {{}, TouchPhase::Stationary, {20, 59}, {}},
        {{[](auto& t) { t.Button(false, 25, 40); }}, TouchPhase::Ended, {25, 59}, {5, 0}},
        {{}, std::nullopt, {}, {}},
        // A click inside one frame: Began now, Ended in the next.
        {{[](auto& t) { t.Button(true, 50, 50); }, [](auto& t) { t.Button(false, 50, 50); }}, TouchPhase::Began, {50, 49}, {}},
        {{}, TouchPhase::Ended, {50, 49}, {}},
        {{}, std::nullopt, {}, {}},
        // The right button is no finger.
        {{[](auto& t) { t.Button(true, 60, 60, SDL_BUTTON_RIGHT); }}, std::nullopt, {}, {}},
    };
    int index = 0;
    for (const Frame_& frame : frames) {
        for (const auto& event : frame.events) event(*this);
        EXPECT_FALSE(Frame());
        const std::optional<Touch> touch = TheTouch();
        ASSERT_EQ(touch.has_value(), frame.phase.has_value()) << "frame " << index;
        if (touch) {
            EXPECT_EQ(touch->fingerId, 0);
            EXPECT_EQ(touch->phase, *frame.phase) << "frame " << index;
            EXPECT_EQ(touch->position, frame.position) << "frame " << index;
            EXPECT_EQ(touch->deltaPosition, frame.delta) << "frame " << index;
        }
        ++index;
    }
    EXPECT_TRUE(host().Input().GetMouseButton(1));
    EXPECT_FALSE(host().Input().GetMouseButton(0));
}

TEST_F(WindowInputTest, RapidClicksBeyondTheBacklogMergeIntoAHold) {
    for (int i = 0; i < 10; ++i) {
        Button(true, 1, 1);
        Button(false, 1, 1);
    }
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 12; ++i) {
        Frame();
        if (auto touch = TheTouch()) phases.push_back(touch->phase);
    }
    // Three clicks are kept; the rest extend the third into a hold.
    const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                           TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
    EXPECT_EQ(phases, expected);
}

// Ctrl at the press: finger 1 mirrored through the centre, moving and
// ending with finger 0; a press without it is one finger again.
TEST_F(WindowInputTest, APressWithCtrlPutsDownASecondMirroredFinger) {
    Key(SDLK_LCTRL, true);
    Button(true, 10, 20);
    Frame();
    Key(SDLK_LCTRL, false);  // the hold keeps both fingers
    Motion(30, 20);
    Frame();
    Button(false, 30, 20);
    Frame();
    Button(true, 5, 5);
    Frame();
    const InputDevice& device = host().Input();
    ASSERT_EQ(device.touchCount(), 1);
    EXPECT_EQ(device.GetTouch(0).fingerId, 0);

    // Replay, checking each frame's pair.
    Button(false, 5, 5);
    Frame();
    Frame();
    struct Expected {
        TouchPhase phase;
        Vector2 first, second, secondDelta;
    };
    const Expected frames[] = {
        {TouchPhase::Began, {10, 79}, {189, 20}, {}},
        {TouchPhase::Moved, {30, 79}, {169, 20}, {-20, 0}},
        {TouchPhase::Ended, {30, 79}, {169, 20}, {}},
    };
    Key(SDLK_RCTRL, true);
    Button(true, 10, 20);
    for (const Expected& e : frames) {
        if (e.phase == TouchPhase::Moved) Motion(30, 20);
        if (e.phase == TouchPhase::Ended) Button(false, 30, 20);
        Frame();
        ASSERT_EQ(device.touchCount(), 2);
        EXPECT_EQ(device.GetTouch(0).phase, e.phase);
        EXPECT_EQ(device.GetTouch(0).position, e.first);
        EXPECT_EQ(device.GetTouch(1).fingerId, 1);
        EXPECT_EQ(device.GetTouch(1).phase, e.phase);
        EXPECT_EQ(device.GetTouch(1).position, e.second);
        EXPECT_EQ(device.GetTouch(1).deltaPosition, e.secondDelta);
    }
    Frame();
    EXPECT_EQ(device.touchCount(), 0);
}

// The left Ctrl is a held key as well as the second finger's modifier; a
// repeat is no new press, and a focus loss lets it go (its release goes to
// another window). The right one is no key of the game.
TEST_F(WindowInputTest, TheLeftCtrlIsAHeldKeyUntilItsReleaseOrTheFocusGoes) {
    const InputDevice& device = host().Input();
    Key(SDLK_LCTRL, true);
    Frame();
    EXPECT_TRUE(device.GetKeyDown(KeyCode::LeftControl));
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_LCTRL;
    repeat.key.repeat = 1;
    Push(repeat);
    Frame();
    EXPECT_TRUE(device.GetKey(KeyCode::LeftControl));
    EXPECT_FALSE(device.GetKeyDown(KeyCode::LeftControl)) << "a repeat is no new press";
    Key(SDLK_LCTRL, false);
    Frame();
    EXPECT_TRUE(device.GetKeyUp(KeyCode::LeftControl));
    EXPECT_FALSE(device.GetKey(KeyCode::LeftControl));

    Key(SDLK_LCTRL, true);
    Frame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(device.GetKey(KeyCode::LeftControl)) << "no key stays held past a focus loss";
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Key(SDLK_RCTRL, true);
    Frame();
    EXPECT_FALSE(device.GetKey(KeyCode::LeftControl));
}

TEST_F(WindowInputTest, TheWheelsStepsAreTheScrollDelta) {
    auto wheel = [this](float y, bool flipped) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = static_cast<Sint32>(y);
        event.wheel.preciseY = y;
        event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        Push(event);
    };
    wheel(1, false);
    wheel(0.5f, false);
    Frame();
    EXPECT_EQ(host().Input().mouseScrollDelta(), Vector2(0, 1.5f));
    wheel(2, true);
    Frame();
    EXPECT_EQ(host().Input().mouseScrollDelta(), Vector2(0, -2));
    Frame();
    EXPECT_EQ(host().Input().mouseScrollDelta(), Vector2());
}

// A high-density display draws two pixels per window unit: the touch lands
// on the pixel under the pointer, and a resize reports the pixels.
TEST_F(WindowInputTest, WindowUnitsBecomeDrawingPixelsOnAHighDensityDisplay) {
    input.SetPixelScale(2.0f, 2.0f);
    Button(true, 10, 20);
    Frame();
    ASSERT_TRUE(TheTouch());
    EXPECT_EQ(TheTouch()->position, Vector2(20, 59));
    Window(SDL_WINDOWEVENT_SIZE_CHANGED, 320, 240);
    Frame();
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 480);
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndWindowEventsReachTheHost) {
    Key(SDLK_ESCAPE, true);
    Key(SDLK_a, true);
    Frame();
    EXPECT_TRUE(host().Input().GetKeyDown(KeyCode::Escape));
    Key(SDLK_ESCAPE, false);
    Frame();
    EXPECT_TRUE(host().Input().GetKeyUp(KeyCode::Escape));

    Window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360);
    Window(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 360);  // nonsense from a driver is ignored
    Frame();
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);

    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_TRUE(host().isPaused());
    EXPECT_FALSE(host().isFocused());
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_FALSE(host().isPaused());
    EXPECT_TRUE(host().isFocused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_TRUE(Frame());
}

}  // namespace

namespace {

// Typing in the window: text input and Backspace go to the focused field,
// Return ends its entry; letters are keys only while nothing takes text.
TEST_F(WindowInputTest, TypedTextGoesToTheFocusedFieldAndLettersAreKeysOtherwise) {
    platform::ui::InputField& field = SceneObject::Create("Name").AddComponent<platform::ui::InputField>();
    Step();
    auto typed = [this](const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::snprintf(event.text.text, sizeof(event.text.text), "%s", text);
        Push(event);
    };
    Key(SDLK_e, true);
    Frame();
    EXPECT_TRUE(host().Input().GetKey(KeyCode::E)) << "no field has the focus: a key";
    Key(SDLK_e, false);
    Frame();

    field.ActivateInputField();
    Key(SDLK_c, true);
    typed("c");
    typed("\xC3\xA9t");
    Key(SDLK_BACKSPACE, true);
    Frame();
    EXPECT_EQ(field.text(), "c\xC3\xA9");
    EXPECT_FALSE(host().Input().GetKey(KeyCode::C)) << "typing is no key press";
    Key(SDLK_c, false);
    Key(SDLK_RETURN, true);
    Frame();
    EXPECT_FALSE(field.isFocused());
    typed("x");
    Frame();
    EXPECT_EQ(field.text(), "c\xC3\xA9");
}

}  // namespace

// The pointer ray cast: what counts as a hit, the topmost-first order across
// and inside canvases, canvas groups, and "pointer over the interface" for
// the mouse and for touches.

#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/events/BaseInput.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::engine;
using namespace platform::ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Gives each test a host with an 800 x 600 screen and one object that holds the event system and
// its input module. Tests place images by screen pixels and compare the names hit, topmost first.
class EventSystemTest : public test_support::HostFixture {
protected:
    EventSystemTest() {
        host().SetScreenSize(800, 600);
        events.AddComponent<EventSystem>();
        events.AddComponent<StandaloneInputModule>();
    }

    SceneObject& MakeCanvas(const std::string& name, int sortingOrder) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }
    // An image covering `rect` (screen pixels) below `parent`.
    Image& MakeImage(const std::string& name, SceneObject& parent, Rect rect) {
        SceneObject& object = SceneObject::Create(name);
        object.SetParent(&parent);
        RectTransform& layout = object.AddComponent<RectTransform>();
        // Both anchors and the pivot sit at the parent's minimum corner, so position and size are
        // the rectangle's own numbers, in screen pixels as long as no parent shifts or scales
        // them.
        layout.SetAnchorMin({0, 0});
        layout.SetAnchorMax({0, 0});
        layout.SetPivot({0, 0});
        layout.SetAnchoredPosition({rect.x, rect.y});
        layout.SetSizeDelta({rect.width, rect.height});
        return object.AddComponent<Image>();
    }
    // An event system has to be current, as the pointer is used directly; the names come in ray
    // cast order.
    std::vector<std::string> HitsAt(Vector2 point) const {
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::current()->RaycastAll(point)) names.push_back(hit.gameObject->name());
        return names;
    }

    SceneObject& events = SceneObject::Create("EventSystem");
};

TEST_F(EventSystemTest, ListsHitsTopmostFirst) {
    SceneObject& back = MakeCanvas("Back", 0);
    SceneObject& front = MakeCanvas("Front", 10);
    MakeImage("Window", back, {0, 0, 400, 400});
    MakeImage("WindowButton", back, {50, 50, 100, 100});
    MakeImage("Toast", front, {0, 0, 200, 200});
    SceneObject& later = MakeCanvas("Later", 0);  // same order as Back, later in the walk: above it
    MakeImage("Tooltip", later, {60, 60, 10, 10});

    // All four rectangles hold (65, 65). The canvas with order 10 comes first, then the later of
    // the two with order 0, and inside a canvas the image made later lies above.
    EXPECT_THAT(HitsAt({65, 65}), ElementsAre("Toast", "Tooltip", "WindowButton", "Window"));
    EXPECT_THAT(HitsAt({300, 300}), ElementsAre("Window"));
    EXPECT_THAT(HitsAt({500, 500}), IsEmpty());
    // Edges: the minimum edge is inside, the maximum edge outside.
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("Toast", "Window"));
    EXPECT_THAT(HitsAt({400, 10}), IsEmpty());
}

// All these images cover (10, 10) and each is ruled out in another way, so one that slipped
// through would show up by name.
TEST_F(EventSystemTest, SkipsWhatCannotTakeThePointer) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    MakeImage("Label", canvas, {0, 0, 100, 100}).SetRaycastTarget(false);
    MakeImage("Disabled", canvas, {0, 0, 100, 100}).SetEnabled(false);
    MakeImage("Hidden", canvas, {0, 0, 100, 100}).gameObject().SetActive(false);
    MakeImage("Doomed", canvas, {0, 0, 100, 100}).gameObject();
    // No frame runs before the ray cast: an object marked for destruction has to stop taking hits
    // at once.
    Object::Destroy(&canvas.Find("Doomed")->GetComponent<Image>()->gameObject());
    MakeImage("Free", SceneObject::Create("NoCanvas"), {0, 0, 100, 100});
    EXPECT_THAT(HitsAt({10, 10}), IsEmpty());

    MakeImage("Shown", canvas, {0, 0, 100, 100});
    EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Shown"));
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_THAT(HitsAt({10, 10}), IsEmpty());
}

TEST_F(EventSystemTest, CanvasGroupsLetPointersThrough) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    Image& fader = MakeImage("Fader", canvas, {0, 0, 800, 600});
    CanvasGroup& group = fader.gameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);  // transparent still blocks
    EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Fader"));

    group.SetBlocksRaycasts(false);
    EXPECT_THAT(HitsAt({10, 10}), IsEmpty());
    group.SetEnabled(false);  // a disabled group applies nothing
    EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Fader"));

    // A parent group applies to the children, unless a child group ignores it.
    group.SetEnabled(true);
    Image& inner = MakeImage("Inner", fader.gameObject(), {0, 0, 50, 50});
    // Fader and Inner both fall under the group that lets pointers through. With its own group
    // ignoring parents, Inner is decided by that group alone, which blocks by default; the fader
    // stays open.
    EXPECT_THAT(HitsAt({10, 10}), IsEmpty());
    inner.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Inner"));
}

TEST_F(EventSystemTest, CameraCanvasCoversItsCameraRectangle) {
    SceneObject& cameraObject = SceneObject::Create("InterfaceCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    // The rectangle is in parts of the screen: x starts at 0.5 * 800 = 400 pixels, so (100, 100)
    // lies outside and (500, 100) inside.
    camera.SetRect({0.5f, 0.0f, 0.5f, 1.0f});  // right half of the screen
    SceneObject& canvasObject = MakeCanvas("Canvas", 0);
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    SceneObject& full = SceneObject::Create("Full");
    full.SetParent(&canvasObject);
    full.AddComponent<RectTransform>().SetFullStretch();
    full.AddComponent<Image>();

    EXPECT_THAT(HitsAt({100, 100}), IsEmpty());
    EXPECT_THAT(HitsAt({500, 100}), ElementsAre("Full"));
    Object::DestroyImmediate(&cameraObject);  // a canvas whose camera is gone covers the screen
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre("Full"));
}

TEST_F(EventSystemTest, PointerOverInterfaceForMouseAndTouches) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    MakeImage("Panel", canvas, {0, 0, 100, 100});
    EventSystem& system = *EventSystem::current();

    // Input is queued and takes effect in the next Step. The mouse and finger 4 are inside the
    // panel of 100 x 100 pixels, finger 3 is outside, so each id gives its own answer.
    host().Input().QueueMousePosition({50, 50});
    host().Input().QueueTouch({.fingerId = 3, .phase = TouchPhase::Began, .position = {300, 300}, .deltaPosition = {}});
    host().Input().QueueTouch({.fingerId = 4, .phase = TouchPhase::Began, .position = {20, 20}, .deltaPosition = {}});
    Step();
    EXPECT_TRUE(system.IsPointerOverGameObject());
    EXPECT_TRUE(system.IsPointerOverGameObject(-2));
    EXPECT_FALSE(system.IsPointerOverGameObject(3));
    EXPECT_TRUE(system.IsPointerOverGameObject(4));
    EXPECT_FALSE(system.IsPointerOverGameObject(7));  // no such finger this frame

    host().Input().QueueMousePosition({500, 500});
    Step();
    EXPECT_FALSE(system.IsPointerOverGameObject());
    EXPECT_FALSE(system.IsPointerOverGameObject(4));  // the touch is over

    // Without an enabled input module nothing is over the interface.
    host().Input().QueueMousePosition({50, 50});
    Step();
    events.GetComponent<StandaloneInputModule>()->SetEnabled(false);
    EXPECT_FALSE(system.IsPointerOverGameObject());
}

// An input source that keeps the pointer at (5, 5) with no touches, whatever the host's devices
// say.
class ScriptedInput final : public BaseInput {
public:
    Vector2 mousePosition() const override { return {5, 5}; }
    int touchCount() const override { return 0; }
};

TEST_F(EventSystemTest, InputModuleReadsItsBaseInput) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    MakeImage("Panel", canvas, {0, 0, 10, 10});
    host().Input().QueueMousePosition({500, 500});
    Step();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    // Once a BaseInput sits beside the module it replaces the host's mouse, which is still at
    // (500, 500). No frame runs in between, so the position is read when asked for.
    events.AddComponent<ScriptedInput>();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

// The system added first wins while it is enabled. A disabled component and an inactive object
// both drop out, and with none left the answer is null.
TEST_F(EventSystemTest, CurrentIsTheFirstActiveEnabledSystem) {
    EventSystem* first = events.GetComponent<EventSystem>();
    SceneObject& other = SceneObject::Create("Other");
    EventSystem& second = other.AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), first);
    first->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), &second);
    other.SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
}

// Switching off and on has to put the image and the system back among those that ray casts and
// current() answer with. Both switches are tried: the component's and, through the canvas, the
// object's.
TEST_F(EventSystemTest, EnablingAgainBringsBackHitsAndTheCurrentSystem) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    Image& image = MakeImage("Toggled", canvas, {0, 0, 100, 100});
    EventSystem* system = events.GetComponent<EventSystem>();
    image.SetEnabled(false);
    system->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    system->SetEnabled(true);
    image.SetEnabled(true);
    ASSERT_EQ(EventSystem::current(), system);
    EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Toggled"));
    canvas.SetActive(false);
    EXPECT_THAT(HitsAt({10, 10}), IsEmpty());
    canvas.SetActive(true);
    EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Toggled"));
}

// The enabled lists live across hosts: what a torn-down host held is never answered.
TEST(EventSystemAcrossHosts, NothingOfAnEarlierHostIsAnswered) {
    {
        // The block ends this host before the next one is made. The fixture would keep a host of
        // its own alive, so this is a plain TEST.
        test_support::HostHarness first;
        SceneObject& events = SceneObject::Create("EventSystem");
        events.AddComponent<EventSystem>();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& image = SceneObject::Create("Image");
        image.SetParent(&canvas);
        image.AddComponent<RectTransform>().SetFullStretch();
        image.AddComponent<Image>();
        // These two hold the test up: without a system and a hit in the first host, the null and
        // false below would prove nothing.
        ASSERT_NE(EventSystem::current(), nullptr);
        ASSERT_TRUE(Graphic::AnyRaycastHit({10, 10}));
    }
    test_support::HostHarness second;
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_FALSE(Graphic::AnyRaycastHit({10, 10}));
}

// Clicks are counted over both ways in: the first Press gives 1, the refused one adds none and the
// pointer click makes 2. The canvas group then blocks both Press and click, so the count stays 2.
TEST_F(EventSystemTest, ButtonPressesOnlyWhenInteractable) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    Image& image = MakeImage("Play", canvas, {0, 0, 10, 10});
    Button& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    CallbackToken token = button.onClick().Add([&] { ++clicks; });
    EXPECT_TRUE(button.Press());
    button.SetInteractable(false);
    EXPECT_FALSE(button.Press());
    button.SetInteractable(true);
    // A pointer click through frames presses it, while it is interactable.
    auto click = [&] {
        host().Input().QueueMousePosition({5, 5});
        host().Input().QueueMouseButton(0, true);
        Step();
        host().Input().QueueMouseButton(0, false);
        Step();
    };
    click();
    EXPECT_EQ(clicks, 2);
    // The group sits on the canvas, above the button, whose own interactable flag is still true:
    // either one is enough to refuse a press.
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(button.Press());
    click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ComponentsComeFromDocuments) {
    // The types have to be registered before a document is instantiated, since it gives its
    // components by name.
    RegisterComponents(host().Components());
    RegisterComponents(host().Components());  // twice is harmless
    Template overlay = Template::Parse(R"({"objects": [{"name": "Overlay", "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 5}],
        "children": [{"name": "Fader", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "CanvasGroup", "alpha": 2, "interactable": false, "blocksRaycasts": true},
            {"type": "Image", "color": [0, 0, 0, 1], "material": "UI/Fade", "sprite": "white"}]}]}]})",
                                       "overlay");
    SceneObject& root = Object::Instantiate(overlay);
    SceneObject& fader = *root.Find("Fader");
    EXPECT_EQ(root.GetComponent<Canvas>()->sortingOrder(), 5);
    EXPECT_FLOAT_EQ(fader.GetComponent<CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FALSE(fader.GetComponent<CanvasGroup>()->interactable());
    EXPECT_EQ(fader.GetComponent<Image>()->material().shader(), "UI/Fade");
    EXPECT_EQ(fader.GetComponent<Image>()->sprite(), "white");
    // Anchors from 0 to 1 with no size delta stretch the fader over the whole 800 x 600 screen, so
    // its last pixel hits. That the group is not interactable does not keep the ray cast from
    // finding it.
    EXPECT_THAT(HitsAt({799, 599}), ElementsAre("Fader"));

    // This render mode is refused, but only when the document is instantiated: parsing does not
    // throw.
    Template bad = Template::Parse(
        R"({"objects": [{"name": "Bad", "components": [{"type": "Canvas", "renderMode": "WorldSpace"}]}]})",
                                   "bad");
    EXPECT_THROW(Object::Instantiate(bad), std::exception);
}

// Draw order decides: sibling index (not creation order), scenes of the
// walk, and a nested canvas joins its root; through scaled canvases.
TEST_F(EventSystemTest, TopmostFollowsDrawOrderThroughScaledAndNestedCanvases) {
    SceneObject& hud = MakeCanvas("HUD", 0);
    hud.AddComponent<CanvasScaler>().SetReferenceResolution({400, 300});  // 2 pixels a unit
    MakeImage("Panel", hud, {0, 0, 100, 100});                           // pixels 0..200
    Image& badge = MakeImage("Badge", hud, {50, 50, 10, 10});             // pixels 100..120
    EXPECT_THAT(HitsAt({110, 110}), ElementsAre("Badge", "Panel"));
    EXPECT_THAT(HitsAt({150, 150}), ElementsAre("Panel"));
    EXPECT_THAT(HitsAt({210, 10}), IsEmpty()) << "past the scaled panel";
    badge.gameObject().SetSiblingIndex(0);  // drawn first now: below the panel
    EXPECT_THAT(HitsAt({110, 110}), ElementsAre("Panel", "Badge"));

    // A nested canvas sorts with its root, however high its own order.
    SceneObject& nested = SceneObject::Create("Nested");
    nested.SetParent(&hud);
    // The order below the HUD is now Nested, Badge, Panel. That puts the nested icon at the bottom
    // of the hits, although its canvas has order 99, while the popup's order 1 beats the HUD's 0.
    nested.SetSiblingIndex(0);
    nested.AddComponent<RectTransform>().SetFullStretch();
    nested.AddComponent<Canvas>().SetSortingOrder(99);
    MakeImage("NestedIcon", nested, {50, 50, 10, 10});
    SceneObject& popup = MakeCanvas("Popup", 1);
    MakeImage("Toast", popup, {0, 0, 200, 200});  // no scaler: pixels
    EXPECT_THAT(HitsAt({110, 110}), ElementsAre("Toast", "Panel", "Badge", "NestedIcon"));

    // Canvases of the kept-objects scene come after the loaded scenes' ones.
    SceneObject& kept = MakeCanvas("Kept", 1);
    // Equal order with the popup, so the place in the walk decides: Kept comes later and lies
    // above, until the popup moves to the kept-objects scene, which is walked last.
    MakeImage("KeptToast", kept, {0, 0, 200, 200});
    EXPECT_EQ(HitsAt({110, 110}).front(), "KeptToast");
    Object::DontDestroyOnLoad(&popup);
    EXPECT_EQ(HitsAt({110, 110}).front(), "Toast");
    // Removed at once, or its toast would be in the lists checked next.
    Object::DestroyImmediate(&kept);

    // A scaled child shrinks where it is hit.
    badge.gameObject().SetSiblingIndex(5);
    // Index 5 is past the three children and makes the badge the last, so on top again. At half
    // size its 20 pixels shrink to 10: (115, 115) now misses it and (105, 105) still hits.
    badge.transform().SetLocalScale({0.5f, 0.5f, 1.0f});  // pivot at its corner: 100..110
    EXPECT_THAT(HitsAt({115, 115}), ElementsAre("Toast", "Panel", "NestedIcon"));
    EXPECT_THAT(HitsAt({105, 105}), ElementsAre("Toast", "Badge", "Panel", "NestedIcon"));
}

// Writes each pointer event as object name, event and pointer id, such as "Button down -1". The
// log belongs to the test and has to be set before an event arrives, as Note writes through the
// pointer.
struct Recorder : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(const PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(const PointerEventData& data) override { Note("click", data); }
    void Note(const char* what, const PointerEventData& data) {
        log->push_back(gameObject().name() + " " + what + " " + std::to_string(data.pointerId));
    }
};

// Takes clicks but neither presses nor releases, to show that each kind of event looks for its own
// handler.
struct ClickOnly : Behaviour, IPointerClickHandler {
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(const PointerEventData&) override { log->push_back(gameObject().name() + " click"); }
};

// Presses and releases through frames reach the handler nearest above the
// topmost hit; a click needs the release over the same handler.
TEST_F(EventSystemTest, PointerEventsReachTheTopmostHandler) {
    std::vector<std::string> log;
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    Image& back = MakeImage("Back", canvas, {0, 0, 400, 400});
    back.gameObject().AddComponent<Recorder>().log = &log;
    Image& button = MakeImage("Button", canvas, {10, 10, 100, 100});
    button.gameObject().AddComponent<Recorder>().log = &log;
    // The label covers pixels 10 to 60, as its place is relative to the button.
    Image& label = MakeImage("Label", button.gameObject(), {0, 0, 50, 50});  // no handler: its parent's
    (void)label;
    Image& cover = MakeImage("Cover", canvas, {300, 300, 50, 50});
    cover.gameObject().AddComponent<ClickOnly>().log = &log;

    auto tap = [&](Vector2 down, Vector2 up) {
        host().Input().QueueMousePosition(down);
        host().Input().QueueMouseButton(0, true);
        Step();
        host().Input().QueueMousePosition(up);
        host().Input().QueueMouseButton(0, false);
        Step();
    };
    // Both points hit the label, which has no handler, so the events go up to the button. The left
    // mouse button has pointer id -1.
    tap({20, 20}, {30, 30});
    EXPECT_THAT(log, ElementsAre("Button down -1", "Button up -1", "Button click -1"));
    log.clear();
    // (200, 200) lies over Back. The release still goes to the button that took the press, and
    // Back hears nothing.
    tap({20, 20}, {200, 200});  // released over another handler: no click
    EXPECT_THAT(log, ElementsAre("Button down -1", "Button up -1"));
    log.clear();
    // The search goes up through the parents of the topmost hit: Back lies under the cover on the
    // screen, but beside it in the tree, so it gets nothing.
    tap({310, 310}, {310, 310});  // the cover takes clicks only; down and up go past it to nothing
    EXPECT_THAT(log, ElementsAre("Cover click"));
    log.clear();
    cover.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    tap({310, 310}, {310, 310});
    EXPECT_THAT(log, ElementsAre("Back down -1", "Back up -1", "Back click -1"));
    log.clear();

    // A finger: touches take the place of the mouse.
    host().Input().QueueTouch({.fingerId = 2, .phase = TouchPhase::Began, .position = {50, 50}, .deltaPosition = {}});
    Step();
    host().Input().QueueTouch({.fingerId = 2, .phase = TouchPhase::Ended, .position = {50, 50}, .deltaPosition = {}});
    Step();
    EXPECT_THAT(log, ElementsAre("Button down 2", "Button up 2", "Button click 2"));
    log.clear();

    // A handler switched off between press and release hears nothing more.
    host().Input().QueueMousePosition({20, 20});
    host().Input().QueueMouseButton(0, true);
    Step();
    button.gameObject().GetComponent<Recorder>()->SetEnabled(false);
    host().Input().QueueMouseButton(0, false);
    Step();
    EXPECT_THAT(log, ElementsAre("Button down -1"));
}

// Writes the y of the pointer, its change and the y of the press, cut to whole numbers: "List drag
// 190 d30 from 150" means at 190, 30 further on, pressed at 150. As in Recorder, log has to be set
// first.
struct DragRecorder : Behaviour, IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    void OnInitializePotentialDrag(const PointerEventData& data) override { Note("press", data); }
    void OnBeginDrag(const PointerEventData& data) override { Note("begin", data); }
    void OnDrag(const PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(const PointerEventData& data) override { Note("end", data); }
    void Note(const char* what, const PointerEventData& data) {
        log->push_back(gameObject().name() + " " + what + " " + std::to_string(static_cast<int>(data.position.y)) +
                       " d" + std::to_string(static_cast<int>(data.delta.y)) + " from " +
                       std::to_string(static_cast<int>(data.pressPosition.y)));
    }
};

// A press that moves the threshold becomes the drag of the nearest drag
// handler above the hit: the pressed row hears its release when the drag
// begins and no click; the drag ends at the release.
TEST_F(EventSystemTest, APressThatMovesFarEnoughBecomesADragAndClicksNothing) {
    std::vector<std::string> log;
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    Image& list = MakeImage("List", canvas, {0, 0, 400, 400});
    list.gameObject().AddComponent<DragRecorder>().log = &log;
    // The row has no drag handler and the list no pointer handler, so one press is shared out: the
    // row gets the down event and the list, its parent, the potential drag.
    Image& row = MakeImage("Row", list.gameObject(), {0, 100, 400, 100});
    row.gameObject().AddComponent<Recorder>().log = &log;

    auto frame = [&](Vector2 at, int button) {  // button: 1 down, -1 up, 0 held
        host().Input().QueueMousePosition(at);
        if (button != 0) host().Input().QueueMouseButton(0, button > 0);
        Step();
    };
    frame({50, 150}, 1);
    frame({50, 159}, 0);  // 9 pixels: still a press
    EXPECT_THAT(log, ElementsAre("Row down -1", "List press 150 d0 from 150"));
    log.clear();
    // 10 pixels from the press reach the threshold. The delta is 1, counted from the frame before
    // (159), while the press position stays 150. The same frame sends the row's release, the begin
    // and a first drag.
    frame({50, 160}, 0);
    frame({50, 160}, 0);  // no motion, no drag event
    frame({50, 190}, 0);
    // 1 - 2 is -1, a release. It also moves 5 pixels, so a last drag with d5 comes before the end,
    // which carries d0.
    frame({50, 195}, 1 - 2);
    EXPECT_THAT(log, ElementsAre("Row up -1", "List begin 160 d1 from 150", "List drag 160 d1 from 150",
                                 "List drag 190 d30 from 150", "List drag 195 d5 from 150",
                                 "List end 195 d0 from 150"));
    log.clear();

    // A larger threshold: the same motion stays a click.
    events.GetComponent<EventSystem>()->SetPixelDragThreshold(50);
    frame({50, 150}, 1);
    // 40 pixels are less than 50, so no drag begins and the release over the same row makes a
    // click.
    frame({50, 190}, 0);
    frame({50, 190}, -1);
    EXPECT_THAT(log, ElementsAre("Row down -1", "List press 150 d0 from 150", "Row up -1", "Row click -1"));
    log.clear();

    // Switching the module off mid-drag ends the drag.
    events.GetComponent<EventSystem>()->SetPixelDragThreshold(10);
    frame({50, 150}, 1);
    frame({50, 180}, 0);
    log.clear();
    // The end comes from SetEnabled itself, as no Step follows; it carries the last position, 180,
    // and no motion.
    events.GetComponent<StandaloneInputModule>()->SetEnabled(false);
    EXPECT_THAT(log, ElementsAre("List end 180 d0 from 150"));
}

}  // namespace

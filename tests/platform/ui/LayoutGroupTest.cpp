// Layout groups and size fitters: rows, columns and grids with padding,
// spacing, alignment and size control; fitting to content; relayout when a
// child or the screen changes, through frames of the host.

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace platform::engine;
using namespace platform::ui;

namespace {

// Builds small object trees under a canvas on an 800 x 600 screen, runs frames of the host, and
// compares the screen rectangles of the children with places worked out by hand. Layout is done
// inside Step(), so a test changes the tree, steps, and then reads. Table-driven tests build a
// fresh container for each case and destroy it at the end, which keeps one case from disturbing
// the next. The tests about when layout runs compare LayoutRebuilder::PassCount() before and after
// a change; two of them then force a rebuild, which must give the rectangles the frame already
// gave.
class LayoutGroupTest : public test_support::HostFixture {
protected:
    LayoutGroupTest() {
        host().SetScreenSize(800, 600);
        // Nothing in these tests adds a CanvasScaler, so one layout unit is one screen pixel and
        // sizes can be compared with screen rectangles directly.
        canvas.AddComponent<Canvas>();
    }
    // A container with its bottom-left corner at the screen's, `size` big.
    SceneObject& MakeContainer(Vector2 size) {
        SceneObject& object = SceneObject::Create("Container");
        object.SetParent(&canvas);
        RectTransform& layout = object.AddComponent<RectTransform>();
        // With both anchors on one point the size delta is the size itself, and with the pivot
        // there too the container starts at screen (0, 0). Expected rectangles are therefore
        // container and screen coordinates at once.
        layout.SetAnchorMin({0, 0});
        layout.SetAnchorMax({0, 0});
        layout.SetPivot({0, 0});
        layout.SetSizeDelta(size);
        return object;
    }
    // The name takes the child count before the new object is attached, so the first child is
    // "Child0". Anchors and pivot stay at their centred defaults, which matters for a child that
    // no group places: its anchored position is then an offset from the parent's centre.
    RectTransform& AddChild(SceneObject& parent, Vector2 size = {50, 30}) {
        SceneObject& object = SceneObject::Create("Child" + std::to_string(parent.childCount()));
        object.SetParent(&parent);
        RectTransform& layout = object.AddComponent<RectTransform>();
        layout.SetSizeDelta(size);
        return layout;
    }
    // Returns rectangles in child order and includes inactive and ignored children, so an expected
    // list needs an entry for those too. Each child must have a RectTransform, as the pointer is
    // used unchecked.
    static std::vector<Rect> ChildRects(const SceneObject& parent) {
        std::vector<Rect> rects;
        for (int i = 0; i < parent.childCount(); ++i) rects.push_back(parent.GetChild(i).GetComponent<RectTransform>()->screenRect());
        return rects;
    }
    static void ExpectRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected, const std::string& what) {
        // The loop below indexes both lists with one counter, so a difference in length has to
        // stop here. ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 0.01f) << what << " child " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 0.01f) << what << " child " << i;
            EXPECT_NEAR(actual[i].width, expected[i].width, 0.01f) << what << " child " << i;
            EXPECT_NEAR(actual[i].height, expected[i].height, 0.01f) << what << " child " << i;
        }
    }

    // Bound before the constructor body runs, which is why the body can already add the Canvas
    // component to it.
    SceneObject& canvas = SceneObject::Create("Canvas");
};

struct RowCase {
    const char* name;
    Vector2 size;
    // Control lets the group set a child's size; expand shares free room among the slots. With
    // expand alone the child keeps its 50 and sits at the left of a wider slot: 280 inside the
    // padding less 150 of children and 20 of gaps leaves 110, so a slot is 50 + 110 / 3 wide and
    // the second child starts at 10 + 86.67 + 10 = 106.67.
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    TextAnchor alignment;
    std::vector<LayoutElement> elements;  // one per child; sizes -1 leave them
    // Screen rectangles measured from the bottom left, so a 30 high child at the top of a 100 high
    // row with 5 of padding has y = 100 - 5 - 30 = 65.
    std::vector<Rect> expected;
};

// Collects the values of one table entry; the result is never attached to an object. A size of -1
// means unset, and minHeight is not a parameter because the row cases do not use it.
LayoutElement Element(float minWidth, float preferredWidth, float preferredHeight, float flexibleWidth = -1) {
    LayoutElement element;
    element.minWidth = minWidth;
    element.preferredWidth = preferredWidth;
    element.preferredHeight = preferredHeight;
    element.flexibleWidth = flexibleWidth;
    return element;
}

// Padding left/right 10, top/bottom 5, spacing 10, three children 50 x 30 of their own.
TEST_F(LayoutGroupTest, RowSizesAndPlacesItsChildren) {
    // Width per child when all is shared out evenly: 300 less 20 of padding and two gaps of 10
    // leaves 260 for three.
    const float third = 260.0f / 3.0f;
    const LayoutElement none = Element(-1, -1, -1);
    // Two cases need arithmetic. Short of preferred: 240 less padding and gaps leaves 200, between
    // the minimum sum of 150 and the preferred sum of 300, so each child goes a third of the way
    // from 50 to 100, to 66.67. Room past preferred: 260 less 3 x 40 leaves 140, shared 1 : 3 : 0
    // as 35, 105 and 0, which gives widths of 75, 145 and 40.
    const RowCase cases[] = {
        {"all controlled and expanded", {300, 100}, true, true, true, true, TextAnchor::UpperLeft, {none, none, none},
         {{10, 5, third, 90}, {20 + third, 5, third, 90}, {30 + 2 * third, 5, third, 90}}},
        {"preferred sizes centred", {300, 100}, true, true, false, false, TextAnchor::MiddleCenter,
         {Element(-1, 40, 20), Element(-1, 60, 20), Element(-1, 80, 20)},
         {{50, 40, 40, 20}, {100, 40, 60, 20}, {170, 40, 80, 20}}},
        {"own sizes in widened slots", {300, 100}, false, false, true, false, TextAnchor::UpperLeft, {none, none, none},
         {{10, 65, 50, 30}, {20 + 50 + 110.0f / 3, 65, 50, 30}, {30 + 100 + 220.0f / 3, 65, 50, 30}}},
        {"short of preferred: between min and preferred", {240, 100}, true, false, false, false, TextAnchor::LowerLeft,
         {Element(50, 100, -1), Element(50, 100, -1), Element(50, 100, -1)},
         {{10, 5, 200.0f / 3, 30}, {20 + 200.0f / 3, 5, 200.0f / 3, 30}, {30 + 400.0f / 3, 5, 200.0f / 3, 30}}},
        {"room past preferred goes by flexible", {300, 100}, true, false, false, false, TextAnchor::UpperRight,
         {Element(-1, 40, -1, 1), Element(-1, 40, -1, 3), Element(-1, 40, -1, 0)},
         {{10, 65, 75, 30}, {95, 65, 145, 30}, {250, 65, 40, 30}}},
    };
    for (const RowCase& c : cases) {
        SceneObject& container = MakeContainer(c.size);
        auto& group = container.AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom.
        group.SetPadding({10, 10, 5, 5});
        group.SetSpacing(10);
        group.SetChildControlWidth(c.controlWidth);
        group.SetChildControlHeight(c.controlHeight);
        group.SetChildForceExpandWidth(c.expandWidth);
        group.SetChildForceExpandHeight(c.expandHeight);
        // Alignment shows where the children do not fill the inner area. In the centred case they
        // take 40 + 60 + 80 + 20 = 200 of 280, so the row starts at 10 + 40 = 50; 20 of 90 in
        // height gives y = 5 + 35 = 40.
        group.SetChildAlignment(c.alignment);
        for (const LayoutElement& values : c.elements) {
            RectTransform& child = AddChild(container);
            LayoutElement& element = child.gameObject().AddComponent<LayoutElement>();
            // The values are copied one by one into the component that belongs to the child. A
            // field added to Element() has to be added here as well, or the cases would run
            // without it.
            element.minWidth = values.minWidth;
            element.preferredWidth = values.preferredWidth;
            element.preferredHeight = values.preferredHeight;
            element.flexibleWidth = values.flexibleWidth;
        }
        Step();
        ExpectRects(ChildRects(container), c.expected, c.name);
        // Removes the container with its children at once, so the next case is laid out with
        // nothing left on the canvas.
        Object::DestroyImmediate(&container);
    }
}

// Children are numbered by their place in the container whether or not they take part: 0 and 2 are
// ordinary, 1 is ignored, and 3 and 4 arrive later.
TEST_F(LayoutGroupTest, ColumnSkipsIgnoredAndInactiveChildrenAndFollowsThemThroughFrames) {
    SceneObject& container = MakeContainer({100, 300});
    auto& group = container.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    AddChild(container);
    RectTransform& ignored = AddChild(container, {20, 20});
    ignored.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
    // The group leaves this offset alone, so the rectangle follows from the centred anchors: x =
    // 50 + 7 - 10 = 47 and y = 150 + 7 - 10 = 147.
    ignored.SetAnchoredPosition({7, 7});
    AddChild(container);
    Step();
    // Two children share 290 of height, top to bottom; the ignored one stays put.
    ExpectRects(ChildRects(container), {{0, 155, 100, 145}, {47, 147, 20, 20}, {0, 0, 100, 145}}, "two take part");

    // With child 2 inactive and child 1 ignored, a single child is left. It gets the full 300, as
    // there is no gap to take off.
    container.GetChild(2).SetActive(false);
    Step();
    EXPECT_NEAR(container.GetChild(0).GetComponent<RectTransform>()->screenRect().height, 300.0f, 0.01f);
    AddChild(container);
    AddChild(container);
    Step();
    // Children 0, 3 and 4 now take part, so two gaps of 10 leave 280 for three. The inactive child
    // must add neither a slot nor a gap.
    EXPECT_NEAR(container.GetChild(3).GetComponent<RectTransform>()->screenRect().height, 280.0f / 3, 0.01f);
}

struct GridCase {
    const char* name;
    GridConstraint constraint;
    // Columns or rows according to the constraint. Flexible does not use it: that case passes 1
    // and still expects three columns.
    int count;
    TextAnchor alignment;
    std::vector<Vector2> corners;  // top-left corners of the five cells, screen pixels
};

// Five 50 x 40 cells, spacing 10 x 5, in a 180 x 200 container with padding 0.
TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
    // Flexible fits three columns, since 3 x 50 + 2 x 10 = 170 goes into 180 and a fourth would
    // need 230. Two fixed rows also give three columns for five cells; that block is 170 x 85, so
    // centring puts its left at 5 and its top at 57.5 + 85 = 142.5. One column is 5 x 40 + 4 x 5 =
    // 220 high, more than the container: aligned to the bottom, it runs 20 past the top.
    const GridCase cases[] = {
        {"as many columns as fit", GridConstraint::Flexible, 1, TextAnchor::UpperLeft,
         {{0, 200}, {60, 200}, {120, 200}, {0, 155}, {60, 155}}},
        {"two columns", GridConstraint::FixedColumnCount, 2, TextAnchor::UpperLeft,
         {{0, 200}, {60, 200}, {0, 155}, {60, 155}, {0, 110}}},
        {"two rows, centred", GridConstraint::FixedRowCount, 2, TextAnchor::MiddleCenter,
         {{5, 142.5f}, {65, 142.5f}, {125, 142.5f}, {5, 97.5f}, {65, 97.5f}}},
        {"one column at the lower right", GridConstraint::FixedColumnCount, 1, TextAnchor::LowerRight,
         {{130, 220}, {130, 175}, {130, 130}, {130, 85}, {130, 40}}},
    };
    for (const GridCase& c : cases) {
        SceneObject& container = MakeContainer({180, 200});
        auto& grid = container.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({50, 40});
        grid.SetSpacing({10, 5});
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.count);
        grid.SetChildAlignment(c.alignment);
        // The children's own 10 x 10 differs from the cell size on purpose of the check: the
        // expected 50 x 40 can come only from the grid.
        for (int i = 0; i < 5; ++i) AddChild(container, {10, 10});
        Step();
        std::vector<Rect> expected;
        // The table gives top-left corners while a Rect starts at the bottom left, so one cell
        // height is taken off y.
        for (Vector2 corner : c.corners) expected.push_back({corner.x, corner.y - 40, 50, 40});
        ExpectRects(ChildRects(container), expected, c.name);
        Object::DestroyImmediate(&container);
    }
}

TEST_F(LayoutGroupTest, FitterSizesToContentAndNestedGroupsMeasureTheirChildren) {
    // The height of 10 is too small for the content, so a right result must come from the fitter.
    SceneObject& list = MakeContainer({200, 10});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({4, 4, 6, 6});
    column.SetSpacing(2);
    column.SetChildForceExpandHeight(false);
    list.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    for (float height : {20.0f, 30.0f}) {
        AddChild(list).gameObject().AddComponent<LayoutElement>().preferredHeight = height;
    }
    // A nested row measured by its own children: 3 x 15 high plus padding.
    RectTransform& row = AddChild(list);
    // The row is a child of one group and a group itself. Its preferred height, 15 + 1 + 1 = 17,
    // has to be known before the column can be measured.
    auto& rowGroup = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    rowGroup.SetPadding({0, 0, 1, 1});
    for (int i = 0; i < 3; ++i) AddChild(row.gameObject()).gameObject().AddComponent<LayoutElement>().preferredHeight = 15;
    Step();
    EXPECT_NEAR(list.GetComponent<RectTransform>()->screenRect().height, 6 + 20 + 2 + 30 + 2 + 17 + 6, 0.01f);
    EXPECT_NEAR(row.screenRect().height, 17.0f, 0.01f);
    // The column hands the row its inner width, 200 - 4 - 4 = 192, and the row splits that into
    // three equal parts without spacing.
    EXPECT_NEAR(row.gameObject().GetChild(2).GetComponent<RectTransform>()->screenRect().width, 64.0f, 0.01f);

    // MinSize fits the minimum; a minimum above preferred wins.
    list.GetComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::MinSize);
    // A column takes its width from the widest child and does not add them up: 120 plus 4 of
    // padding on each side is the 128 expected below.
    list.GetChild(0).GetComponent<LayoutElement>()->minWidth = 120;
    Step();
    EXPECT_NEAR(list.GetComponent<RectTransform>()->screenRect().width, 128.0f, 0.01f);
    // The list's parent is the canvas, which has no layout group, while the row's parent is the
    // list, whose group places it.
    EXPECT_FALSE(LayoutRebuilder::IsDrivenFromAbove(list));
    EXPECT_TRUE(LayoutRebuilder::IsDrivenFromAbove(row.gameObject()));
}

TEST_F(LayoutGroupTest, ResizingTheScreenRelaysOutInTheNextFrame) {
    SceneObject& bar = SceneObject::Create("Bar");
    bar.SetParent(&canvas);
    RectTransform& layout = bar.AddComponent<RectTransform>();
    // Stretched anchors tie the bar to the canvas, so a new screen size changes the group's
    // rectangle without any setter being called on the bar.
    layout.SetFullStretch();
    bar.AddComponent<HorizontalLayoutGroup>();
    AddChild(bar);
    AddChild(bar);
    Step();
    ExpectRects(ChildRects(bar), {{0, 0, 400, 600}, {400, 0, 400, 600}}, "800 wide");
    host().SetScreenSize(1000, 500);
    Step();
    ExpectRects(ChildRects(bar), {{0, 0, 500, 500}, {500, 0, 500, 500}}, "1000 wide");
}

TEST_F(LayoutGroupTest, GroupsComeFromDocuments) {
    // Elsewhere in this fixture components are added by their C++ type; a document names them by
    // string, so the types are registered with the host first.
    RegisterComponents(host().Components());
    SceneObject& root = Object::Instantiate(Template::Parse(R"({"objects": [{"name": "Slots", "components": [
            {"type": "GridLayoutGroup", "cellSize": [64, 32], "spacing": [4, 2], "constraint": "FixedColumnCount",
             "constraintCount": 3, "padding": [1, 2, 3, 4], "childAlignment": "LowerCenter"},
            {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
        "children": [{"name": "Row", "components": [
            {"type": "HorizontalLayoutGroup", "spacing": 5, "childControlWidth": false, "childForceExpandHeight": false,
             "padding": {"left": 2}},
            {"type": "LayoutElement", "preferredWidth": 30, "ignoreLayout": true}]}]}]})", "slots"));
    const auto& grid = *root.GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid.constraint(), GridConstraint::FixedColumnCount);
    EXPECT_EQ(grid.constraintCount(), 3);
    // The last entry of the array form is the bottom side. The row below uses the object form
    // instead, which may name a single side.
    EXPECT_EQ(grid.padding().bottom, 4.0f);
    EXPECT_EQ(grid.childAlignment(), TextAnchor::LowerCenter);
    EXPECT_EQ(root.GetComponent<ContentSizeFitter>()->horizontalFit(), FitMode::PreferredSize);
    const auto& row = *root.Find("Row")->GetComponent<HorizontalLayoutGroup>();
    EXPECT_FALSE(row.childControlWidth());
    EXPECT_FALSE(row.childForceExpandHeight());
    EXPECT_EQ(row.padding().left, 2.0f);
    EXPECT_TRUE(root.Find("Row")->GetComponent<LayoutElement>()->ignoreLayout);

    // Each document has one value that must be refused: an unknown constraint, a count of 0, a
    // padding of two entries, and unknown names for alignment and fit.
    const char* bad[] = {
        R"({"objects": [{"name": "B", "components": [{"type": "GridLayoutGroup", "constraint": "Diagonal"}]}]})",
        R"({"objects": [{"name": "B", "components": [{"type": "GridLayoutGroup", "constraintCount": 0}]}]})",
        R"({"objects": [{"name": "B", "components": [{"type": "VerticalLayoutGroup", "padding": [1, 2]}]}]})",
        R"({"objects": [{"name": "B", "components": [{"type": "VerticalLayoutGroup", "childAlignment": "Top"}]}]})",
        R"({"objects": [{"name": "B", "components": [{"type": "ContentSizeFitter", "verticalFit": "Max"}]}]})",
    };
    // Parsing and instantiating are both inside the check, so it does not matter which of them
    // throws. std::exception also accepts the types derived from it.
    for (const char* document : bad) EXPECT_THROW(Object::Instantiate(Template::Parse(document, "bad")), std::exception) << document;
}

}  // namespace

// Layout is redone only when something it reads changed: each change below
// brings one pass in the next frame and the places a forced pass gives; a
// frame with no change brings none.
TEST_F(LayoutGroupTest, OnlyAChangeOfWhatLayoutReadsRelaysOut) {
    // Handles to the tree of the current case. List children 0 and 1 carry layout elements 20 and
    // 30 high, child 2 is the row, and the row has three children of its own.
    struct Built {
        SceneObject* list;
        SceneObject* row;
    };
    struct ChangeCase {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and reach
        // the tree through Built alone.
        void (*change)(Built&);
    };
    // No case destroys the list or the row, because both are read again after the change. An added
    // child needs a RectTransform, since ChildRects() reads one from each child.
    const ChangeCase cases[] = {
        {"child added",
         [](Built& b) { SceneObject::Create("Added").SetParent(b.list); b.list->GetChild(3).AddComponent<RectTransform>(); }},
        {"child destroyed", [](Built& b) { Object::DestroyImmediate(&b.list->GetChild(0)); }},
        {"child deactivated", [](Built& b) { b.list->GetChild(0).SetActive(false); }},
        {"child order", [](Built& b) { b.list->GetChild(1).SetSiblingIndex(0); }},
        {"element size", [](Built& b) { b.list->GetChild(1).GetComponent<LayoutElement>()->preferredHeight = 44; }},
        {"element ignores layout", [](Built& b) { b.list->GetChild(1).GetComponent<LayoutElement>()->ignoreLayout = true; }},
        {"element disabled", [](Built& b) { b.list->GetChild(1).GetComponent<LayoutElement>()->SetEnabled(false); }},
        {"nested element size",
         [](Built& b) { b.row->GetChild(2).GetComponent<LayoutElement>()->preferredHeight = 40; }},
        {"nested group disabled", [](Built& b) { b.row->GetComponent<HorizontalLayoutGroup>()->SetEnabled(false); }},
        {"child moved", [](Built& b) { b.list->GetChild(0).GetComponent<RectTransform>()->SetAnchoredPosition({9, 9}); }},
        {"padding", [](Built& b) { b.list->GetComponent<VerticalLayoutGroup>()->SetPadding({1, 2, 3, 4}); }},
        {"spacing", [](Built& b) { b.list->GetComponent<VerticalLayoutGroup>()->SetSpacing(7); }},
        {"alignment",
         [](Built& b) { b.row->GetComponent<HorizontalLayoutGroup>()->SetChildAlignment(TextAnchor::LowerRight); }},
        {"fit mode", [](Built& b) { b.list->GetComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::MinSize); }},
        {"own size", [](Built& b) { b.list->GetComponent<RectTransform>()->SetSizeDelta({300, 10}); }},
        {"element added later", [](Built& b) { b.row->AddComponent<LayoutElement>().preferredHeight = 60; }},
        {"element destroyed",
         [](Built& b) { Object::DestroyImmediate(b.list->GetChild(1).GetComponent<LayoutElement>()); }},
    };
    // The changes destroy, disable and reorder parts of the tree, so each case starts from a new
    // one.
    for (const ChangeCase& c : cases) {
        SceneObject& list = MakeContainer({200, 10});
        auto& column = list.AddComponent<VerticalLayoutGroup>();
        column.SetChildForceExpandHeight(false);
        list.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        for (float height : {20.0f, 30.0f}) {
            LayoutElement& sized = AddChild(list).gameObject().AddComponent<LayoutElement>();
            sized.preferredHeight = height;
            // Half the preferred height, so that switching the fitter to MinSize has something to
            // change: 10 and 15 in place of 20 and 30.
            sized.minHeight = height / 2;
        }
        RectTransform& row = AddChild(list);
        row.gameObject().AddComponent<HorizontalLayoutGroup>().SetChildForceExpandHeight(false);
        for (int i = 0; i < 3; ++i) AddChild(row.gameObject()).gameObject().AddComponent<LayoutElement>().preferredHeight = 15;
        Built built{&list, &row.gameObject()};
        // Lets the layout of the new tree finish, so its passes are not counted against the
        // change.
        Step(2);

        // The counter is shared and keeps growing from case to case, so only differences from a
        // stored value mean anything.
        std::uint64_t passes = LayoutRebuilder::PassCount();
        Step(3);
        EXPECT_EQ(LayoutRebuilder::PassCount(), passes) << c.name << ": no change, no layout";

        c.change(built);
        Step();
        // One pass covers the list and the row nested in it, also when the change was made inside
        // the row.
        EXPECT_EQ(LayoutRebuilder::PassCount(), passes + 1) << c.name;
        // Copied before the forced rebuild, which writes the rectangles again. If the frame had
        // stopped short of the final layout, the two sets would differ.
        const std::vector<Rect> laidOut = ChildRects(list);
        const std::vector<Rect> nested = ChildRects(row.gameObject());
        const Rect own = list.GetComponent<RectTransform>()->screenRect();
        LayoutRebuilder::ForceRebuildLayoutImmediate(list);
        ExpectRects(ChildRects(list), laidOut, c.name);
        ExpectRects(ChildRects(row.gameObject()), nested, c.name);
        ExpectRects({list.GetComponent<RectTransform>()->screenRect()}, {own}, c.name);
        // The forced rebuild above may itself touch the counter, so the count is taken anew after
        // two more frames before the last idle frame is checked.
        Step(2);
        passes = LayoutRebuilder::PassCount();
        Step();
        EXPECT_EQ(LayoutRebuilder::PassCount(), passes) << c.name << ": settled";
        Object::DestroyImmediate(&list);
    }
}

// The frame's check reads the values only after some value was set to
// another one: writes of every kind still bring their pass, a child without
// behaviours switched off too, and values put back before the frame ends
// or set to what they were bring none.
TEST_F(LayoutGroupTest, EveryWayOfSettingAValueIsNoticedAndUnchangedOnesAreNot) {
    struct Built {
        SceneObject* list;
        SceneObject* bare;  // a RectTransform and nothing else
        LayoutElement* element;
    };
    struct WriteCase {
        const char* name;
        void (*change)(Built&);
        // Passes expected in the frame after the change: 1 when a value ends up different, 0 when
        // it ends as it was.
        int passes;
    };
    // Copying from another element sets minHeight from 10 to -1, a real change. In the cases that
    // put values back, the setters do see new values, but by the time the frame compares them
    // nothing differs from the last layout.
    const WriteCase cases[] = {
        {"bare child deactivated", [](Built& b) { b.bare->SetActive(false); }, 1},
        {"bare child's offset", [](Built& b) { b.bare->GetComponent<RectTransform>()->SetOffsetMin({1, 2}); }, 1},
        {"bare child read from data",
         [](Built& b) { b.bare->GetComponent<RectTransform>()->ReadFields(nlohmann::json::parse(R"({"sizeDelta": [5, 70]})")); },
         1},
        {"element copied from another", [](Built& b) { b.element->minHeight = Element(-1, -1, -1).preferredWidth; }, 1},
        {"element set to its value", [](Built& b) { b.element->preferredHeight = 20; }, 0},
        {"size set to its value",
         [](Built& b) {
             RectTransform& rect = *b.bare->GetComponent<RectTransform>();
             // The size is read back from the transform, because the group has changed it since
             // AddChild().
             rect.SetSizeDelta(rect.sizeDelta());
         },
         0},
        {"element put back", [](Built& b) {
             b.element->preferredHeight = 90;
             b.element->preferredHeight = 20;
         }, 0},
        {"stretched and put back", [](Built& b) {
             RectTransform& rect = *b.bare->GetComponent<RectTransform>();
             // Held as copies, since SetFullStretch() overwrites the anchors; leaving any value
             // unrestored would make this a real change and bring a pass.
             const Vector2 min = rect.anchorMin(), max = rect.anchorMax(), size = rect.sizeDelta();
             const Vector2 position = rect.anchoredPosition();
             rect.SetFullStretch();
             rect.SetAnchorMin(min);
             rect.SetAnchorMax(max);
             rect.SetSizeDelta(size);
             rect.SetAnchoredPosition(position);
         }, 0},
    };
    for (const WriteCase& c : cases) {
        SceneObject& list = MakeContainer({200, 10});
        list.AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
        list.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        LayoutElement& element = AddChild(list).gameObject().AddComponent<LayoutElement>();
        element.preferredHeight = 20;
        element.minHeight = 10;
        // Braced initialisers run left to right, so the bare child is added here as child 1, after
        // the element's child and before the third one.
        Built built{&list, &AddChild(list).gameObject(), &element};
        AddChild(list);
        Step(2);

        const std::uint64_t passes = LayoutRebuilder::PassCount();
        c.change(built);
        Step();
        EXPECT_EQ(LayoutRebuilder::PassCount(), passes + c.passes) << c.name;
        const std::vector<Rect> laidOut = ChildRects(list);
        const Rect own = list.GetComponent<RectTransform>()->screenRect();
        // For the cases with no pass this shows that skipping was right: a full rebuild finds the
        // same places.
        LayoutRebuilder::ForceRebuildLayoutImmediate(list);
        ExpectRects(ChildRects(list), laidOut, c.name);
        ExpectRects({list.GetComponent<RectTransform>()->screenRect()}, {own}, c.name);
        Object::DestroyImmediate(&list);
    }
}

// A chain whose rectangle comes from above: a resize of an ancestor or of
// the screen lays it out again in the next frame, and only then.
TEST_F(LayoutGroupTest, AStretchedChainFollowsItsAncestorsAndTheScreen) {
    // The frame has no layout group. It only passes its rectangle on, so the list has to notice a
    // change made to an object above it.
    SceneObject& frame = SceneObject::Create("Frame");
    frame.SetParent(&canvas);
    frame.AddComponent<RectTransform>().SetFullStretch();
    SceneObject& list = SceneObject::Create("List");
    list.SetParent(&frame);
    list.AddComponent<RectTransform>().SetFullStretch();
    list.AddComponent<VerticalLayoutGroup>();
    AddChild(list);
    AddChild(list);
    Step(2);
    // Reads the rectangle anew at each call. The column gives its children their full width, so
    // this is also the width of the list.
    const auto childWidth = [&list] { return list.GetChild(1).GetComponent<RectTransform>()->screenRect().width; };
    EXPECT_NEAR(childWidth(), 800, 0.01f);

    const std::uint64_t passes = LayoutRebuilder::PassCount();
    frame.GetComponent<RectTransform>()->SetSizeDelta({-200, 0});  // 100 less on each side
    Step();
    EXPECT_EQ(LayoutRebuilder::PassCount(), passes + 1);
    EXPECT_NEAR(childWidth(), 600, 0.01f);

    // The frame keeps its -200, so 1000 wide gives 800. That equals the first width, but the 600
    // in between and the second pass show it was laid out anew.
    host().SetScreenSize(1000, 600);
    Step();
    EXPECT_EQ(LayoutRebuilder::PassCount(), passes + 2);
    EXPECT_NEAR(childWidth(), 800, 0.01f);

    Step(2);
    EXPECT_EQ(LayoutRebuilder::PassCount(), passes + 2);
}

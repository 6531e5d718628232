/*
 * Checks where an additional worker departs from a plain one: how it stands, what a blocked way
 * home does to it and how its view picks the drawn group. SetUp lays the row and the home first,
 * then builds the level, and registers the home last. The tests make workers from a prefab through
 * the container, move time on with Step or StepSeconds and read the result from the facade, the
 * view and the renderers.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/workers/kinds/additional/AdditionalWorkerAnimationController.h"
#include "level/workers/kinds/additional/AdditionalWorkerFacade.h"
#include "level/workers/kinds/additional/AdditionalWorkerView.h"
#include "platform/engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::eDirection;

// A row x = 0..4 with the workers' home at 0.
class AdditionalWorkerTest : public WorkerFixture {
protected:
    void SetUp() override {
        Line(5);
        // Links each point to the one before it, so the row can be walked down from 4 to the home:
        // 4, 3, 2, 1, 0.
        for (int i = 1; i < 5; ++i) points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
        home = &Place<Home>(0, "home");
        BuildLevel();
        Buildings().RegisterBuilding(*home);
    }

    // Shown finds the groups by the path view/name, so the child names in this prefab and the
    // names the tests pass have to match.
    level::WorkerFacade& MakeAdditional(Vector3 position) {
        auto made = platform::engine::Template::Parse(R"({"objects": [{"name": "Helper",
            "components": [{"type": "ObjectContext"}, {"type": "AdditionalWorkerInstaller", "Speed": 2},
                           {"type": "AdditionalWorkerFacade"}, {"type": "BoxCollider2D"}],
            "children": [{"name": "view", "components": [{"type": "AdditionalWorkerView"}], "children": [
                {"name": "up_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "Shadow", "components": [{"type": "SpriteRenderer"}]}]}]}]})",
                                                      "helper");
        return *container.InstantiatePrefab(made, nullptr, position).GetComponent<level::WorkerFacade>();
    }
    // Reads the renderer rather than the view's own state, so the tests see what is really drawn.
    static bool Shown(level::WorkerFacade& worker, const char* group) {
        auto* renderer = worker.gameObject().transform().Find(std::string("view/") + group)
                             ->gameObject().GetComponent<platform::engine::Renderer>();
        return renderer->enabled();
    }

    Home* home = nullptr;
};

TEST_F(AdditionalWorkerTest, ItIsBuiltOfItsOwnPartsAndAStandingOneFacesTheFrontEveryFrame) {
    level::WorkerFacade& helper = MakeAdditional(Vector3(4, 0, 0));
    EXPECT_NE(dynamic_cast<level::AdditionalWorkerFacade*>(&helper), nullptr);
    EXPECT_NE(dynamic_cast<level::AdditionalWorkerView*>(helper.GetWorkerView()), nullptr);
    EXPECT_EQ(helper.ComicsController(), nullptr);
    auto& view = dynamic_cast<level::AdditionalWorkerView&>(*helper.GetWorkerView());
    // Turned away from the front first, so that Bottom after one frame can come only from the
    // worker's own update.
    view.SetDirection(eDirection::TopRight);
    Step();
    EXPECT_EQ(view.GetDirection(), eDirection::Bottom);
    EXPECT_TRUE(Shown(helper, "down"));
    EXPECT_FALSE(Shown(helper, "up_right"));
    // Standing on past the plain worker's greeting time: still the front, no greeting.
    StepSeconds(11.0f);
    EXPECT_EQ(view.GetDirection(), eDirection::Bottom);
}

TEST_F(AdditionalWorkerTest, ABlockedWayHomeNeitherMarksItBlockedNorTeleportsIt) {
    level::WorkerFacade& plain = MakeWorker(Vector3(4, 0, 0));
    level::WorkerFacade& helper = MakeAdditional(Vector3(4, 0, 0));
    for (level::WorkerFacade* worker : {&plain, &helper}) {
        home->WorkerEnter(*worker);
        // Set after WorkerEnter, so both start at 4 whatever entering the home did to their
        // position.
        worker->transform().SetPosition(Vector3(4, 0, 0));
    }
    SceneObject& rock = SceneObject::Create("rock");
    // Waypoint 2 lies between the workers at 4 and the home at 0, and the row has no way round it.
    // The plain worker serves as the comparison for the helper.
    container.Resolve<level::IPathGraph>().ToggleGameObjectAttachment(points[2], &rock, true);
    StepSeconds(3.0f);
    EXPECT_TRUE(plain.IsWorkerBlocked());
    EXPECT_NEAR(plain.transform().position().x, 0.0f, 1e-4f);  // teleported home
    EXPECT_FALSE(helper.IsWorkerBlocked());
    // Still at 4 after three seconds: it has neither walked towards the rock nor jumped home.
    EXPECT_NEAR(helper.transform().position().x, 4.0f, 1e-4f);
}

TEST_F(AdditionalWorkerTest, TheViewShowsOneGroupPerDirectionAndAnInvisibleOneRemembersIt) {
    level::WorkerFacade& helper = MakeAdditional(Vector3(4, 0, 0));
    auto& view = dynamic_cast<level::AdditionalWorkerView&>(*helper.GetWorkerView());
    struct Row {
        eDirection direction;
        const char* group;
        bool mirrored;
    };
    // Five directions share three groups: the two left ones reuse the right-hand art. TopLeft, for
    // example, shows up_right with the view mirrored.
    for (const Row& row : {Row{eDirection::TopRight, "up_right", false}, Row{eDirection::BottomRight, "down_right", false},
                           Row{eDirection::Bottom, "down", false}, Row{eDirection::TopLeft, "up_right", true},
                           Row{eDirection::BottomLeft, "down_right", true}}) {
        SCOPED_TRACE(static_cast<int>(row.direction));
        view.SetDirection(row.direction);
        // Going through all three groups also proves that the other two are off. The names are
        // compared as strings, since comparing the char pointers would compare addresses.
        for (const char* group : {"up_right", "down_right", "down"}) {
            EXPECT_EQ(Shown(helper, group), std::string(group) == row.group) << group;
        }
        // The view is drawn mirrored by a positive x scale (its art faces left).
        EXPECT_EQ(view.transform().localScale().x > 0, row.mirrored);
    }
    // The view ignores this value: it keeps BottomLeft from the last row of the loop, and with it
    // the down_right group.
    view.SetDirection(static_cast<eDirection>(7));
    EXPECT_EQ(view.GetDirection(), eDirection::BottomLeft);
    EXPECT_TRUE(Shown(helper, "down_right"));

    view.SetVisibility(false);
    // Given while hidden, the direction is stored at once, but its group has to appear only when
    // the view is shown again. Then up_right replaces down_right, with no frame needed in between.
    view.SetDirection(eDirection::TopLeft);
    EXPECT_EQ(view.GetDirection(), eDirection::TopLeft);
    view.SetVisibility(true);
    EXPECT_TRUE(Shown(helper, "up_right"));
    EXPECT_FALSE(Shown(helper, "down_right"));
}

}  // namespace
}  // namespace worker_test

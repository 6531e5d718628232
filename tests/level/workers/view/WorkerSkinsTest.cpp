// The comics figure and the skin swaps of a real worker whose template has
// the three projections and a comics figure: which skeleton data and skin
// name each skeleton shows, and when the worker hears of the change.

#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/workers/view/IComicsController.h"
#include "level/workers/view/SkeletonSkin.h"
#include "platform/anim/SkeletonData.h"
#include "platform/di/ObjectContext.h"
#include "platform/engine/render/MeshRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace worker_test {
namespace {

using level::WorkerSkinType;
using platform::anim::SkeletonAnimation;

// The data name tells the projections apart and the skin names tell the worker indexes apart, so
// one string from Shows checks both. Data("super down", "super") holds the skins super0, super1
// and super2.
std::shared_ptr<platform::anim::SkeletonDataAsset> Data(const std::string& name, const std::string& skin) {
    platform::anim::SkeletonData data;
    data.Name = name;
    data.Skins = {skin + "0", skin + "1", skin + "2"};
    return platform::anim::SkeletonDataAsset::FromData(std::move(data));
}

// NameSkinList repeats the names that Data puts into each asset, so the name picked for a worker
// index exists in whichever projection's data is on show.
level::SkeletonSkin Skin(const std::string& name) {
    level::SkeletonSkin skin;
    skin.Name = name;
    skin.UpRight.SkeletonDataAsset = Data(name + " up_right", name);
    skin.DownRight.SkeletonDataAsset = Data(name + " down_right", name);
    skin.Down.SkeletonDataAsset = Data(name + " down", name);
    skin.NameSkinList = {name + "0", name + "1", name + "2"};
    return skin;
}

std::shared_ptr<level::WorkerSkinSettings> Settings(const std::string& name) {
    auto settings = std::make_shared<level::WorkerSkinSettings>();
    settings->WorkerSkin = Skin(name);
    return settings;
}

// Builds its own worker from Template(), because the shared worker template has no ComicsView
// child.
class WorkerSkinsTest : public WorkerFixture {
protected:
    void SetUp() override {
        // The way points come before BuildLevel, which passes them to the level's bindings, and
        // the worker comes after it, since the built container makes it.
        Line(2);
        BuildLevel();
        SceneObject& made = container.InstantiatePrefab(Template(), nullptr, Vector3(0, 0, 0));
        worker = made.GetComponent<level::WorkerFacade>();
        // The skin signal is heard on the bus of the worker's own container, not the level's.
        // Subscribing after the worker is made keeps anything sent during its creation out of
        // skinChanges.
        skinToken = made.GetComponent<platform::di::ObjectContext>()->Container()->Bus().Subscribe<level::WorkerSkinChangedSignal>(
            [this](const level::WorkerSkinChangedSignal&) { ++skinChanges; });
    }
    static platform::engine::Template Template() {
        // Part finds the children by these names under "view", so a renamed child needs the same
        // change in the tests. ComicsView has no Animator, unlike the three projections.
        return platform::engine::Template::Parse(R"({"objects": [{"name": "Worker",
            "components": [{"type": "ObjectContext"}, {"type": "WorkerInstaller"}, {"type": "WorkerFacade"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView"}], "children": [
                {"name": "up_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "ComicsView", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}]}]}]}]})",
                                                 "worker with comics");
    }
    // The result of Find is dereferenced unchecked, so the name must be one of the children in
    // Template().
    SceneObject& Part(const char* name) { return *worker->gameObject().Find(std::string("view/") + name); }
    // "data name / skin name" of a projection or the comics figure.
    std::string Shows(const char* name) {
        SkeletonAnimation* skeleton = Part(name).GetComponent<SkeletonAnimation>();
        const auto& asset = skeleton->skeletonDataAsset();
        // A skeleton without an asset reads as "none", and with an empty skin name the whole
        // string is "none / ", which the tests use for "no skin applied yet".
        return (asset ? asset->GetSkeletonData().Name : std::string("none")) + " / " + skeleton->initialSkinName();
    }
    bool Drawn(const char* name) { return Part(name).GetComponent<platform::engine::MeshRenderer>()->enabled(); }
    // Joins the names of the drawn projections in a fixed order with single spaces. Comparing with
    // "up_right" therefore also proves that the other two are hidden; if down were drawn as well,
    // the result would be "up_right down".
    std::string Projections() {
        std::string drawn;
        for (const char* part : {"up_right", "down_right", "down"}) {
            if (Drawn(part)) drawn += drawn.empty() ? part : std::string(" ") + part;
        }
        return drawn;
    }

    level::WorkerFacade* worker = nullptr;
    int skinChanges = 0;
    platform::signals::SubscriptionToken skinToken;
};

TEST_F(WorkerSkinsTest, ComicsFigureStandsInForTheWorkerWhileShown) {
    ASSERT_NE(worker->ComicsController(), nullptr);
    // No projection faces left, so TopLeft is expected to draw up_right.
    worker->GetViewController().SetDirection(level::eDirection::TopLeft);
    EXPECT_FALSE(Drawn("ComicsView"));
    EXPECT_EQ(Projections(), "up_right");
    worker->EnableComics(level::EComicsAnim::Idle);
    EXPECT_TRUE(Drawn("ComicsView"));
    EXPECT_EQ(Projections(), "");
    // Skipping leaves the figure on show; the projection is expected back after DisableComics, and
    // it is the one for the direction set before the comics began.
    worker->SkipComics();
    EXPECT_TRUE(Drawn("ComicsView"));
    worker->DisableComics();
    EXPECT_FALSE(Drawn("ComicsView"));
    EXPECT_EQ(Projections(), "up_right");
}

TEST_F(WorkerSkinsTest, SkinGoesToEveryProjectionAndTheComicsFigureByWorkerIndex) {
    worker->UpdateWorkerSkins(Settings("simple"), Settings("super"));
    worker->SetSkin(WorkerSkinType::SuperWorker);
    // No index has been set yet, so index 0 applies: for "down" the expected string is "super down
    // / super0".
    for (const char* part : {"up_right", "down_right", "down"}) {
        EXPECT_EQ(Shows(part), std::string("super ") + part + " / super0");
    }
    // The comics figure has no data of its own in the skin and takes the asset of the down
    // projection.
    EXPECT_EQ(Shows("ComicsView"), "super down / super0");
    // One SetSkin sends one signal, although four skeletons changed.
    EXPECT_EQ(skinChanges, 1);

    // A new index applies the current skin again and counts as a change, the second one. The
    // SetSkin below is the third, and it keeps index 2, hence simple2.
    worker->SetWorkerIndex(2);
    EXPECT_EQ(Shows("up_right"), "super up_right / super2");
    EXPECT_EQ(Shows("ComicsView"), "super down / super2");

    worker->SetSkin(WorkerSkinType::Simple);
    EXPECT_EQ(Shows("down"), "simple down / simple2");
    EXPECT_EQ(Shows("ComicsView"), "simple down / simple2");
    EXPECT_EQ(skinChanges, 3);

    // An unknown type keeps the skin.
    worker->SetSkin(static_cast<WorkerSkinType>(7));
    EXPECT_EQ(worker->CurrentWorkerSkin()->Name, "simple");
    EXPECT_EQ(skinChanges, 3);
}

TEST_F(WorkerSkinsTest, NoSkinChangeUntilBothSkinsAreKnown) {
    auto simple = Settings("simple");
    // The simple skin is known here and is the one asked for, yet the missing super skin is enough
    // to hold the change back.
    worker->UpdateWorkerSkins(simple, nullptr);
    worker->SetSkin(WorkerSkinType::Simple);
    EXPECT_EQ(worker->CurrentWorkerSkin(), nullptr);
    EXPECT_EQ(Shows("down"), "none / ");
    EXPECT_EQ(skinChanges, 0);
}

// While the level loads one projection changes per frame; the comics figure
// at once.
TEST_F(WorkerSkinsTest, SkinSetWhileLoadingSpreadsOverThreeFrames) {
    // The fixture starts in Gameplay, where a skin lands on all projections at once; this state is
    // what spreads the work over frames.
    gameState.state = save::GameState::LevelLoading;
    worker->UpdateWorkerSkins(Settings("simple"), Settings("super"));
    worker->SetSkin(WorkerSkinType::SuperWorker);
    EXPECT_EQ(Shows("ComicsView"), "super down / super0");
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        // Sampled before Step, so the first entry shows the state straight after SetSkin. The
        // columns follow the order in which the projections change, and the signal count rises
        // only in the last entry, once up_right has its skin too.
        frames.push_back(Shows("down_right") + ", " + Shows("down") + ", " + Shows("up_right") + ", " +
                         std::to_string(skinChanges));
        Step();
    }
    EXPECT_THAT(frames, ::testing::ElementsAre(
                            "none / , none / , none / , 0",
                            "super down_right / super0, none / , none / , 0",
                            "super down_right / super0, super down / super0, none / , 0",
                            "super down_right / super0, super down / super0, super up_right / super0, 1"));
}

// The skin a caller hands over may be gone before the loading frames end.
TEST_F(WorkerSkinsTest, SkinHandedOverWhileLoadingIsKept) {
    gameState.state = save::GameState::LevelLoading;
    {
        // The skin is destroyed at the closing brace, before the first Step, so the later frames
        // can't read it through a reference to the caller's object.
        auto skin = std::make_unique<level::SkeletonSkin>(Skin("switched"));
        worker->GetViewController().SetSkin(*skin);
    }
    // Three frames change the projections and the fourth is spare, which also shows that the
    // signal isn't sent again.
    Step(4);
    EXPECT_EQ(Shows("up_right"), "switched up_right / switched0");
    EXPECT_EQ(skinChanges, 1);
}

}  // namespace
}  // namespace worker_test

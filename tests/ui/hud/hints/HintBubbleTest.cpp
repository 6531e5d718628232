// The drawn hint bubble on its shipped template: the art table (forty
// requests, stored keys), image selection and sizes, the fit to a fixed
// screen, the rows and their items, fades and the return to the pool.

#include "tests/ui/hud/hints/HintsFixture.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/hud/hints/UIHintRow.h"
#include "ui/hud/hints/UIHintRowWorker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace hints_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

// Takes hint bubbles from the hint manager, sets their type, position and rows, and reads back
// art, scale, texts and alpha. Requests for art and icons pile up in the test locator until a test
// answers them, which lets it stage late, stale and empty answers. Bubbles and row items are
// pooled, so several tests check what a reused object keeps and what it must lose. Removal ends
// with a fade, so time has to pass before a bubble is back in its pool.
class HintBubbleTest : public HintsFixture {
protected:
    // A bubble object's art arrives: the forty answers of each pooled bubble.
    void ArtArrives() { locator.AnswerAll(); }

    static std::vector<std::string> TextsOf(const platform::engine::Transform& row) {
        std::vector<std::string> texts;
        // Walks the row's children, so the header's text comes first and the items follow in the
        // order they are laid out.
        for (auto* text : row.gameObject().GetComponentsInChildren<platform::ui::Text>()) texts.push_back(text->text());
        return texts;
    }
};

TEST_F(HintBubbleTest, EachBubbleAsksFortyArtKeysAndStoresThemUnderTheFullTypes) {
    // Resource icons go through the same locator and are left out, so bubble art alone is counted:
    // 5 bubbles x 40 keys = 200.
    const auto asked = std::count_if(locator.asked.begin(), locator.asked.end(),
                                     [](const std::string& a) { return a.rfind("resource:", 0) != 0; });
    EXPECT_EQ(asked, 5 * 40) << "five pooled bubbles";
    // The type is called ErrorNoWorkers while its art is asked for as ErrorNoFreeWorkers; a key
    // built straight from the type's name must not appear.
    EXPECT_EQ(std::count(locator.asked.begin(), locator.asked.end(), "ErrorNoWorkersUp"), 0);
    ArtArrives();
    Provider& provider = MakeProvider("Hut");
    ui::UIHint& hint = Hints().GetHint(provider, UIHintType::Give);
    // Without a direction the key falls back to the Up art, and a side wins over Down: Left with
    // Down gives the Left art. Left and Right together have no art.
    const struct {
        UIHintType key;
        const char* art;
    } rows[] = {
        {UIHintType::Give, "art:GiveUp"},
        {UIHintType::Give | UIHintType::Down, "art:GiveDown"},
        {UIHintType::Give | UIHintType::Left, "art:GiveLeft"},
        {UIHintType::Give | UIHintType::Left | UIHintType::Down, "art:GiveLeft"},
        {UIHintType::Give | UIHintType::Right | UIHintType::Down, "art:GiveRight"},
        {UIHintType::ErrorNoWorkers, "art:ErrorNoFreeWorkersUp"},
        {UIHintType::ErrorNoWorkers | UIHintType::Right, "art:ErrorNoFreeWorkersRight"},
        {UIHintType::Give | UIHintType::Left | UIHintType::Right, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(ui::HintTypeFlagNames(row.key));
        EXPECT_EQ(hint.SpriteFor(row.key), row.art);
    }
}

TEST_F(HintBubbleTest, TheTypePicksBackgroundOrIconArtAndTheIconsSize) {
    ArtArrives();
    Provider& provider = MakeProvider("Hut");
    // Require draws on the background image; the error types below switch to the body image
    // instead.
    ui::UIHint& hint = Hints().GetHint(provider, UIHintType::Require);
    EXPECT_TRUE(hint.GetBackgroundImage()->enabled());
    EXPECT_FALSE(hint.GetBodyImage()->enabled());
    EXPECT_EQ(hint.GetBackgroundImage()->sprite(), "art:RequireUp");
    EXPECT_FLOAT_EQ(hint.Scale(), 1.0f);

    // The order of the rows matters: None comes last and must still show the picture and the 0.5
    // scale that ErrorNoPathHome left behind.
    const struct {
        UIHintType type;
        const char* body;
        float scale;
    } rows[] = {
        {UIHintType::ErrorNoPath, "art:ErrorNoPathUp", 1.0f},
        {UIHintType::ErrorNoWorkers, "art:ErrorNoFreeWorkersUp", 1.0f},
        {UIHintType::ErrorNoPathHome, "art:ErrorNoPathHomeUp", 0.5f},
        {UIHintType::None, "art:ErrorNoPathHomeUp", 0.5f},  // no art of its own: images stay
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(ui::HintTypeFlagNames(row.type));
        hint.SetNormalHint().SetType(row.type);
        EXPECT_FALSE(hint.GetBackgroundImage()->enabled());
        EXPECT_TRUE(hint.GetBodyImage()->enabled());
        EXPECT_EQ(hint.GetBodyImage()->sprite(), row.body);
        EXPECT_FLOAT_EQ(hint.Scale(), row.scale);
    }
    // A reused bubble starts at normal size.
    Hints().RemoveHint(provider);
    // Gives the removed bubble time to fade and return to the pool, so the next request can reuse
    // it after it was last at 0.5.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Hints().GetHint(provider, UIHintType::Give).Scale(), 1.0f);
}

TEST_F(HintBubbleTest, FittingFlipsTheBubbleBelowOrBesideItsAnchor) {
    ArtArrives();
    // Left limit x 135, right limit x 1080, top limit y 1560 (screen pixels).
    const struct {
        const char* name;
        Vector3 up;
        int rows;
        UIHintType type;
        level::EHintPositionType endsAt;
    } cases[] = {
        {"fits as placed", {540, 900, 0}, 1, UIHintType::Give, level::EHintPositionType::Up},
        {"over the top", {540, 1550, 0}, 1, UIHintType::Give | UIHintType::Down, level::EHintPositionType::Down},
        {"over the top and the left", {100, 1550, 0}, 1, UIHintType::Give | UIHintType::Down | UIHintType::Right,
         level::EHintPositionType::Right},
        {"over the right", {1060, 900, 0}, 1, UIHintType::Give | UIHintType::Left, level::EHintPositionType::Left},
        {"wider than the band", {540, 900, 0}, 8, UIHintType::Give | UIHintType::Right | UIHintType::Left,
         level::EHintPositionType::Left},
    };
    // At y 1550 there are 10 pixels left below the top limit, x 100 is already past the left
    // limit, and x 1060 leaves 20 pixels to the right one. The bubble has to flip in each of these
    // cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Provider& provider = MakeProvider(c.name);
        // Sets the Up anchor alone; the other sides keep the positions the provider was made with.
        provider.anchors[0] = c.up;
        ui::UIHint& hint = Hints().GetHint(provider, UIHintType::Give);
        ui::UIRowDefinition row;
        // The number is the count of items in a single row, so 8 makes the bubble wider, not
        // taller.
        for (int i = 0; i < c.rows; ++i) row.Resources.emplace_back(i + 1, EResourceType::Wood);
        // The fit comes last because it needs the position and the contents to be set.
        hint.SetType(UIHintType::Give).SetPosition(c.up).AddRow(row).FitToScreen();
        // Compared as names, so a failure prints readable flags.
        EXPECT_EQ(ui::HintTypeFlagNames(hint.GetHintType()), ui::HintTypeFlagNames(c.type));
        EXPECT_EQ(hint.Position(), provider.GetHintPosition(c.endsAt));
        // With Down and Right both set, the bubble draws the Right art.
        if (c.type == (UIHintType::Give | UIHintType::Down | UIHintType::Right)) {
            EXPECT_EQ(hint.GetBackgroundImage()->sprite(), "art:GiveRight");
        }
        Hints().RemoveAllHint();
        // Lets the bubbles finish their removal before the next case asks for one.
        StepSeconds(0.2f);
    }
}

TEST_F(HintBubbleTest, RowsShowTheirItemsNewestFirstUnderTheHeader) {
    Provider& provider = MakeProvider("Hut");
    ui::UIHint& hint = Hints().GetHint(provider, UIHintType::Give);
    ui::UIRowDefinitionSlash slash;
    slash.Resources = {ResourceStack(1, EResourceType::Wood), ResourceStack(2, EResourceType::Food),
                       ResourceStack(3, EResourceType::Bone)};
    ui::UIRowDefinitionSlash single;
    single.Resources = {ResourceStack(4, EResourceType::Wood)};
    ui::UIRowDefinitionNegative cost;
    // Amounts of zero or less read "Free!" and 5 reads "-5". As items are laid out in reverse, the
    // expected texts begin with the bone stack.
    cost.Resources = {ResourceStack(0, EResourceType::Wood), ResourceStack(-2, EResourceType::Food),
                      ResourceStack(5, EResourceType::Bone)};
    ui::UIRowDefinitionWorker workers;
    workers.Worker = 1;
    workers.NeedWorker = 2;
    // With a sprite named here, the row must not ask the locator for a worker icon.
    workers.Sprite = "worker_busy";
    // Five rows end up in two lists: the slash, single and negative rows among the resource rows,
    // the worker and question rows among the worker rows.
    hint.AddRow(slash).AddRow(single).AddRow(cost).AddRow(workers).AddRow(ui::UIRowDefinitionQuestion{}).FitToScreen();

    ASSERT_EQ(hint.GetRows().size(), 3u);
    ASSERT_EQ(hint.GetRowsWorker().size(), 2u);
    EXPECT_EQ(hint.GetRows()[0]->GetItems().size(), 3u);
    // Separators stand between items: three items need two, a single item none.
    EXPECT_EQ(hint.GetRows()[0]->GetItemsText().size(), 2u);
    EXPECT_EQ(hint.GetRows()[1]->GetItems().size(), 1u);
    EXPECT_TRUE(hint.GetRows()[1]->GetItemsText().empty());
    // Header first, then the items in the reverse order of their stacks.
    EXPECT_EQ(TextsOf(hint.GetRows()[0]->transform()),
              (std::vector<std::string>{"", "+3", "/", "+2", "/", "+1"}));
    EXPECT_EQ(TextsOf(hint.GetRows()[2]->transform()), (std::vector<std::string>{"", "-5", "Free!", "Free!"}));
    EXPECT_EQ(TextsOf(hint.GetRowsWorker()[0]->transform()), (std::vector<std::string>{"", "1/2"}));
    EXPECT_EQ(hint.GetRowsWorker()[0]->GetItemsWorker()[0]->GetImage()->sprite(), "worker_busy");
    EXPECT_EQ(std::count_if(locator.asked.begin(), locator.asked.end(),
                            [](const std::string& a) { return a.rfind("worker:", 0) == 0; }),
              0);
    EXPECT_EQ(hint.GetRowsWorker()[1]->GetItemsQuestion().size(), 1u);
    // Rows stand after the body, newest first.
    EXPECT_EQ(hint.transform().GetChild(0).gameObject().name(), "Body");
    // The lists keep the order of adding, while the children run newest first. The question row
    // was added last, so it comes directly after the body.
    EXPECT_EQ(&hint.transform().GetChild(1), &hint.GetRowsWorker()[1]->transform());
}

TEST_F(HintBubbleTest, AMixedItemColoursWhatIsHeldAndGetsItsTemplateColourBack) {
    Provider& provider = MakeProvider("Hut");
    ui::UIHint& hint = Hints().GetHint(provider, UIHintType::ErrorNoResources);
    ui::UIRowDefinitionMixed row;
    // The second text shows this amount after a slash and the first the amount from
    // ResourcesNotEnough: wood reads "3" and "/5".
    row.Resources = {ResourceStack(5, EResourceType::Wood), ResourceStack(2, EResourceType::Food)};
    row.ResourcesNotEnough = {ResourceStack(3, EResourceType::Wood), ResourceStack(9, EResourceType::Food)};
    row.Color = {0.5f, 0.0f, 0.0f, 1.0f};
    hint.AddRow(row).FitToScreen();
    const auto& items = hint.GetRows()[0]->GetItemsAdditional();
    ASSERT_EQ(items.size(), 2u);
    // Taken from the second text, which the row's colour does not touch, and used below as the
    // colour the first text must return to.
    const platform::engine::Color templateColour = items[0]->GetTextSecond()->color();
    // Both items are coloured, also food with 9 against 2: the row's colour does not depend on the
    // amounts.
    for (const auto* item : items) EXPECT_EQ(item->GetTextFirst()->color(), row.Color);
    EXPECT_EQ(items[0]->GetTextFirst()->text(), "3");
    EXPECT_EQ(items[0]->GetTextSecond()->text(), "/5");
    // Kept as its own pointer because items refers to a list inside the row, which must not be
    // used once the rows are cleared.
    ui::UIHintRowItemMixed* first = items[0];
    hint.ClearRows();
    EXPECT_EQ(first->GetTextFirst()->color(), templateColour);
}

TEST_F(HintBubbleTest, AnIconAnswerForAnEarlierSpawnOfAnItemIsDropped) {
    // Answered first, so that the wood icon is the one request left pending further down.
    locator.AnswerAll();  // the bubbles' art
    Provider& provider = MakeProvider("Hut");
    ui::UIHint& hint = Hints().GetHint(provider, UIHintType::Give);
    ui::UIRowDefinition wood;
    wood.Resources = {ResourceStack(1, EResourceType::Wood)};
    hint.AddRow(wood);
    auto stale = std::move(locator.pending);  // the wood icon, not answered yet
    // A moved-from container is valid but its contents are unspecified, so it is emptied
    // explicitly.
    locator.pending.clear();
    const ui::UIHintRowItem* item = hint.GetRows()[0]->GetItems()[0];
    hint.ClearRows();
    ui::UIRowDefinition food;
    food.Resources = {ResourceStack(1, EResourceType::Food)};
    hint.AddRow(food);
    // If another item came back, the late wood answer could not reach this one and the test would
    // show nothing.
    ASSERT_EQ(hint.GetRows()[0]->GetItems()[0], item) << "the pool hands out the same item";
    locator.AnswerAll();
    // Wood's answer arrives after food's, for an item that has since been spawned again; it must
    // not replace the food icon.
    for (auto& [asked, done] : stale) done("art:" + asked);
    EXPECT_EQ(item->GetImage()->sprite(), "art:resource:Food");
}

// The locator keeps no cache: an item handed out again keeps the icon of the
// resource it asked for last (answered, empty or still on its way) and asks
// only for another resource.
TEST_F(HintBubbleTest, AReusedItemAsksForItsIconOnlyWhenTheResourceChanges) {
    locator.AnswerAll();  // the bubbles' art
    Provider& provider = MakeProvider("Hut");
    ui::UIHint& hint = Hints().GetHint(provider, UIHintType::Give);
    // Shows one stack of the given type in a fresh row and returns its item, so repeated calls
    // reuse the pooled item.
    auto show = [&](EResourceType type) -> const ui::UIHintRowItem* {
        hint.ClearRows();
        ui::UIRowDefinition row;
        row.Resources = {ResourceStack(1, type)};
        hint.AddRow(row);
        return hint.GetRows()[0]->GetItems()[0];
    };
    auto asks = [&](const std::string& what) { return std::count(locator.asked.begin(), locator.asked.end(), what); };
    const ui::UIHintRowItem* item = show(EResourceType::Wood);
    show(EResourceType::Wood);  // asked, not answered yet
    locator.AnswerAll();
    EXPECT_EQ(item->GetImage()->sprite(), "art:resource:Wood");
    ASSERT_EQ(show(EResourceType::Wood), item) << "the pool hands out the same item";
    EXPECT_EQ(item->GetImage()->sprite(), "art:resource:Wood");
    EXPECT_EQ(asks("resource:Wood"), 1);

    // The item remembers just the last resource it asked for, so coming back to wood after food is
    // a new request: wood is at 2, food at 1.
    show(EResourceType::Food);
    show(EResourceType::Wood);
    locator.AnswerAll();  // the food answer comes last: dropped
    EXPECT_EQ(item->GetImage()->sprite(), "art:resource:Wood");
    EXPECT_EQ(asks("resource:Wood"), 2);
    EXPECT_EQ(asks("resource:Food"), 1);

    show(EResourceType::Bone);
    // The pending list is swapped out before the callbacks run, so the loop does not walk a list
    // that a callback might add to. An empty answer counts as an answer: showing bone again asks
    // no second time.
    for (auto& [asked, done] : std::exchange(locator.pending, {})) done({});  // none ships
    show(EResourceType::Bone);
    EXPECT_EQ(asks("resource:Bone"), 1);
    EXPECT_EQ(item->GetImage()->sprite(), "");
}

TEST_F(HintBubbleTest, AFadeOutKilledBeforeItsEndNeverRunsItsCallbacks) {
    Provider& provider = MakeProvider("Hut");
    ui::UIHint& hint = Hints().GetHint(provider, UIHintType::Give);
    // Lets the fade-in finish, so the fade killed below is the fade-out.
    StepSeconds(0.6f);
    std::vector<std::string> calls;
    hint.FadeOut([&] { calls.push_back("killed"); });
    Step(1);
    // Kills the fade through its canvas group while it is still running; its callback must stay
    // out of the list, even after another half second.
    platform::tween::Kill(*hint.GetComponent<platform::ui::CanvasGroup>());
    StepSeconds(0.5f);
    hint.FadeFastOut([&] { calls.push_back("fast"); });
    hint.FadeOut([&] { calls.push_back("last"); });  // completes the fast one first
    StepSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"fast", "last"}));
}

TEST_F(HintBubbleTest, FadesCompleteTheRunningOneAndADespawnedBubbleIsParked) {
    Provider& provider = MakeProvider("Hut");
    ui::UIHint& hint = Hints().GetHint(provider, UIHintType::Give);
    // A bubble starts invisible and fades in within the 0.6 s that follow.
    EXPECT_FLOAT_EQ(hint.Alpha(), 0.0f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(hint.Alpha(), 1.0f);
    int first = 0, second = 0;
    hint.FadeOut([&] { ++first; });
    Step(2);
    hint.FadeFastOut([&] { ++second; });
    // Checked with no step in between: starting the second fade finishes the first on the spot,
    // while the second callback waits for its own fade.
    EXPECT_EQ(first, 1) << "the running fade completed at once";
    EXPECT_EQ(second, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(second, 1);

    // A row is added so that the despawn has an item to give back to the item pool.
    ui::UIRowDefinition row;
    row.Resources = {ResourceStack(1, EResourceType::Wood)};
    hint.AddRow(row);
    Hints().RemoveHint(provider);
    StepSeconds(0.1f);
    EXPECT_FALSE(hint.IsSpawned());
    EXPECT_FALSE(hint.gameObject().activeSelf());
    // The position a despawned bubble is parked at.
    EXPECT_EQ(hint.Position(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(hint.Alpha(), 0.0f);
    EXPECT_TRUE(hint.GetRows().empty());
    EXPECT_EQ(container.Resolve<ui::UIHintRowItem::Pool>().NumActive(), 0);
}

}  // namespace
}  // namespace hints_test

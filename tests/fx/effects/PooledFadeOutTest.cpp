// The fade list the marker and sign managers share: a despawn may come back
// into the list (a pool that reuses the item for a new fade at once), and
// neither the end of a fade nor a ReturnAll may lose or double a despawn then.

#include "fx/effects/PooledFadeOut.h"

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::ui::Image;

class FadingMark : public platform::engine::Behaviour {};

struct RecordingPool {
    std::vector<FadingMark*> despawned;
    std::function<void(FadingMark*)> onDespawn;
    void Despawn(FadingMark* item) {
        despawned.push_back(item);
        if (onDespawn) onDespawn(item);
    }
};

class PooledFadeOutTest : public test_support::HostFixture {
protected:
    struct Mark {
        FadingMark* item;
        Image* image;
    };
    Mark Make(const char* name) {
        SceneObject& object = SceneObject::Create(name);
        return Mark{&object.AddComponent<FadingMark>(), &object.AddComponent<Image>()};
    }

    RecordingPool pool;
    fx::PooledFadeOut<FadingMark, Image, RecordingPool> fades{pool, 0.5f};
};

TEST_F(PooledFadeOutTest, AReturnAllWhoseDespawnStartsANewFadeReturnsEachOnceAndKeepsTheNewFade) {
    const Mark a = Make("a"), b = Make("b"), c = Make("c"), fresh = Make("fresh");
    fades.Start(*a.item, *a.image);
    fades.Start(*b.item, *b.image);
    fades.Start(*c.item, *c.image);
    // Enough new fades to grow the list past what it held.
    int started = 0;
    pool.onDespawn = [&](FadingMark*) {
        for (int i = 0; i < 8; ++i, ++started) fades.Start(*fresh.item, *fresh.image);
    };

    fades.ReturnAll();

    EXPECT_EQ(pool.despawned, (std::vector<FadingMark*>{a.item, b.item, c.item}));
    EXPECT_EQ(fades.Count(), static_cast<std::size_t>(started)) << "the fades started meanwhile go on";
    pool.onDespawn = nullptr;
    fades.ReturnAll();
    EXPECT_EQ(pool.despawned.size(), 3u + static_cast<std::size_t>(started));
    EXPECT_EQ(fades.Count(), 0u);
}

TEST_F(PooledFadeOutTest, AFadeThatEndsIntoANewFadeDespawnsOnceAndTheNewFadeMovesFromTheNextTick) {
    const Mark a = Make("a"), b = Make("b");
    fades.Start(*a.item, *a.image);
    pool.onDespawn = [&](FadingMark* item) {
        if (item == a.item) fades.Start(*b.item, *b.image);
    };

    fades.Tick(0.6f);

    EXPECT_EQ(pool.despawned, (std::vector<FadingMark*>{a.item}));
    EXPECT_FLOAT_EQ(a.image->color().a, 0.0f);
    ASSERT_EQ(fades.Count(), 1u);
    EXPECT_FLOAT_EQ(b.image->color().a, 1.0f) << "a fade started in a tick first moves in the next";
    fades.Tick(0.6f);
    EXPECT_EQ(pool.despawned, (std::vector<FadingMark*>{a.item, b.item}));
}

TEST_F(PooledFadeOutTest, AFadeWhoseObjectIsGoneIsDroppedWithoutADespawn) {
    const Mark a = Make("a"), b = Make("b");
    fades.Start(*a.item, *a.image);
    fades.Start(*b.item, *b.image);
    platform::engine::Object::DestroyImmediate(&a.item->gameObject());

    fades.ReturnAll();

    EXPECT_EQ(pool.despawned, (std::vector<FadingMark*>{b.item}));
}

}  // namespace

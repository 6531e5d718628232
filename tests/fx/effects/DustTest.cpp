// Dust clouds under objects: placed behind the object and playing, one per
// object, and stopped and pooled again when hidden.

#include <gtest/gtest.h>

#include "fx/effects/resources/FXDust.h"
#include "fx/effects/resources/FXDustInstaller.h"
#include "fx/effects/resources/FXDustManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "tests/support/HostFixture.h"

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// The fixture is made anew for each test, so a test starts with its own manager and pool and no
// clouds shown.
class DustTest : public test_support::HostFixture {
protected:
    DustTest() {
        container.Install<fx::FXDustInstaller>(platform::engine::Template::Load("fx/FXDust"));
        container.Build();
    }
    fx::FXDustManager& Dust() { return container.Resolve<fx::FXDustManager>(); }
    fx::FXDust::Pool& Pool() { return container.Resolve<fx::FXDust::Pool>(); }

    platform::di::DiContainer container;
};

TEST_F(DustTest, OneCloudPerObjectPlaysBehindItUntilHidden) {
    SceneObject& hut = SceneObject::Create("Hut");
    hut.transform().SetPosition({3, 4, 0});
    Dust().Show(hut);
    Dust().Show(hut);
    // Shown() is the manager's count and NumActive() the pool's. Checking both catches a second
    // Show that takes another cloud from the pool without listing it.
    EXPECT_EQ(Dust().Shown(), 1);
    ASSERT_EQ(Pool().NumActive(), 1);
    Step(10);

    SceneObject& other = SceneObject::Create("Other");
    Dust().Hide(other);  // none: nothing
    EXPECT_EQ(Pool().NumActive(), 1);

    Dust().Hide(hut);
    EXPECT_EQ(Dust().Shown(), 0);
    EXPECT_EQ(Pool().NumActive(), 0);
    // Hide must also forget the object. If the manager still listed the hut, this Show would count
    // as a repeat and take no cloud.
    Dust().Show(hut);
    ASSERT_EQ(Pool().NumActive(), 1);
}

TEST_F(DustTest, AShownCloudStandsTenUnitsBehindItsObjectAndEmits) {
    SceneObject& hut = SceneObject::Create("Hut");
    hut.transform().SetPosition({3, 4, 1});
    Dust().Show(hut);
    fx::FXDust* dust = nullptr;
    // The cloud is looked up in the scene because Show is used here without handing it back. Only
    // one cloud is shown, so whichever match comes last is the right one.
    for (SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
        for (fx::FXDust* found : root->GetComponentsInChildren<fx::FXDust>(false)) dust = found;
    }
    ASSERT_NE(dust, nullptr);
    // Behind means a larger z: 1 + 10 = 11, with x and y unchanged. The hut's z of 1 tells an
    // offset from a fixed depth of 10.
    EXPECT_EQ(dust->transform().position(), Vector3(3, 4, 11));
    Step(30);
    ASSERT_NE(dust->Particles(), nullptr);
    EXPECT_TRUE(dust->Particles()->isPlaying());
    EXPECT_GT(dust->Particles()->particleCount(), 0);
    Dust().Hide(hut);
    // The pointer is still usable after Hide because the cloud goes back to the pool, switched off
    // but not destroyed.
    EXPECT_FALSE(dust->Particles()->isPlaying());
    EXPECT_FALSE(dust->gameObject().activeSelf());
}

}  // namespace

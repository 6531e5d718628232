/*
 * Registers a map entity with AlignManager, moves it, and reads back its depth. The expected z is
 * the height y minus 20 for each step of the layer's number. Register and Realign must each write
 * it, and after Unregister the manager must no longer know the entity.
 */
#include "level/tasks/entities/MapEntity.h"
#include "level/workers/kinds/AlignManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

namespace {

class AlignManagerTest : public test_support::HostFixture {};

TEST_F(AlignManagerTest, DepthFollowsHeightAndLayerAndStopsWithUnregister) {
    auto& entity = platform::engine::SceneObject::Create("tree").AddComponent<level::MapEntity>();
    entity.Layer = level::EVirtualLayer::Layer5;
    entity.transform().SetPosition(platform::engine::Vector3(1, 3, 0));
    level::AlignManager align;
    align.Register(entity);
    EXPECT_FLOAT_EQ(entity.transform().position().z, 3.0f - 20.0f * static_cast<int>(level::EVirtualLayer::Layer5));
    // Setting the position puts z back to 0, so the next check depends on Realign writing the
    // depth again.
    entity.transform().SetPosition(platform::engine::Vector3(1, -2, 0));
    align.Realign(entity);
    EXPECT_FLOAT_EQ(entity.transform().position().z, -2.0f - 20.0f * static_cast<int>(level::EVirtualLayer::Layer5));
    align.Unregister(entity);
    EXPECT_FALSE(align.IsRegistered(entity));
}

}  // namespace

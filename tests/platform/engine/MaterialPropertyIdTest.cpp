// Material floats and vectors set by interned id: one name, one id, the same
// property as by name.

#include "platform/engine/render/Material.h"
#include "platform/engine/render/ShaderPropertyId.h"

#include <gtest/gtest.h>

namespace {

using platform::engine::Material;
using platform::engine::MaterialById;
using platform::engine::ShaderPropertyId;
using platform::engine::Vector4;

// Values cross both ways, written by id and read by name, then the reverse, to prove that the two
// routes share one property.
TEST(MaterialPropertyIdTest, IdsAreStablePerNameAndReachTheNamedProperty) {
    const int alpha = ShaderPropertyId::PropertyToID("_IdTestAlpha");
    const int hole = ShaderPropertyId::PropertyToID("_IdTestHole");
    EXPECT_NE(alpha, hole);
    EXPECT_EQ(ShaderPropertyId::PropertyToID("_IdTestAlpha"), alpha);
    EXPECT_EQ(ShaderPropertyId::NameOf(hole), "_IdTestHole");
    // An id that was never handed out gives an empty name instead of failing.
    EXPECT_EQ(ShaderPropertyId::NameOf(-1), "");

    Material material("UI/TutorialHole");
    // The material starts without the property, so setting it by id is what creates it.
    EXPECT_FALSE(material.HasProperty("_IdTestAlpha"));
    MaterialById::SetFloat(material, alpha, 0.4f);
    MaterialById::SetVector(material, hole, Vector4{0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_FLOAT_EQ(material.GetFloat("_IdTestAlpha"), 0.4f);
    EXPECT_EQ(material.GetVector("_IdTestHole"), (Vector4{0.1f, 0.2f, 0.3f, 0.4f}));
    material.SetFloat("_IdTestAlpha", 0.0f);
    EXPECT_FLOAT_EQ(MaterialById::GetFloat(material, alpha), 0.0f);
    // The vector is read again to show that rewriting the float left it alone.
    EXPECT_EQ(MaterialById::GetVector(material, hole), (Vector4{0.1f, 0.2f, 0.3f, 0.4f}));
}

}  // namespace

// Shaders by name per Host, blits through materials, and a camera's image
// passed through the image handlers on its object.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/render/CameraRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/render/IRenderImageHandler.h"
#include "platform/render/Shader.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform::engine;
using namespace platform::render;

namespace {

// Checks shader lookup, material blits and the chain of image handlers on a camera, each test on
// the Host its fixture supplies. Shaders registered by name are found again through Shader::Find,
// and a blit with a material adds a pass that records the shader's name and properties.
// CameraRenderer::Render sends the camera's image through the enabled Tint components in turn, so
// the tests compare recorded passes instead of pixels.
class RenderTest : public test_support::HostFixture {};

TEST_F(RenderTest, ShadersAreFoundByNameOnTheirHost) {
    EXPECT_EQ(Shader::Find("Hidden/Night Effect"), nullptr);
    EXPECT_TRUE(Shaders::supportsImageEffects());
    Shaders::Register("Hidden/Night Effect");
    // Found and supported are separate answers: this shader can be looked up, yet reports
    // isSupported as false.
    Shaders::Register("Legacy/Glow", false);
    ASSERT_NE(Shader::Find("Hidden/Night Effect"), nullptr);
    EXPECT_TRUE(Shader::Find("Hidden/Night Effect")->isSupported);
    EXPECT_FALSE(Shader::Find("Legacy/Glow")->isSupported);
    Shaders::SetSupportsImageEffects(false);
    EXPECT_FALSE(Shaders::supportsImageEffects());
}

// Runs after the test above in the same binary: a new Host starts empty.
TEST_F(RenderTest, ANewHostStartsWithNoShaders) {
    EXPECT_EQ(Shader::Find("Hidden/Night Effect"), nullptr);
    EXPECT_TRUE(Shaders::supportsImageEffects());
}

class Tint final : public Behaviour, public IRenderImageHandler {
public:
    void OnRenderImage(const RenderImage& source, RenderImage& destination) override {
        // Read at every render, so an amount changed after AddComponent still reaches the next
        // image.
        material.SetFloat("_Amount", amount);
        Graphics::Blit(source, destination, &material);
    }
    Material material{"Hidden/Tint"};
    float amount = 0.5f;
};

TEST_F(RenderTest, CameraImagePassesThroughEnabledHandlersInOrder) {
    host().SetScreenSize(640, 480);
    SceneObject& object = SceneObject::Create("Main Camera");
    Camera& camera = object.AddComponent<Camera>();
    // With no handler on the object, the size comes from the screen and the content from the
    // object's name.
    const RenderImage plain = CameraRenderer::Render(camera);
    EXPECT_EQ(plain.width, 640);
    EXPECT_EQ(plain.height, 480);
    EXPECT_EQ(plain.content, "Main Camera");
    EXPECT_TRUE(plain.passes.empty());

    Tint& first = object.AddComponent<Tint>();
    Tint& second = object.AddComponent<Tint>();
    second.amount = 2.0f;
    RenderImage image = CameraRenderer::Render(camera);
    ASSERT_EQ(image.passes.size(), 2u);
    EXPECT_EQ(image.passes[0].shader, "Hidden/Tint");
    EXPECT_FLOAT_EQ(image.passes[0].properties.GetFloat("_Amount"), 0.5f);
    EXPECT_FLOAT_EQ(image.passes[1].properties.GetFloat("_Amount"), 2.0f);

    // The second Tint's pass moves up to index 0, still with its own amount of 2.
    first.SetEnabled(false);
    image = CameraRenderer::Render(camera);
    ASSERT_EQ(image.passes.size(), 1u);
    EXPECT_FLOAT_EQ(image.passes[0].properties.GetFloat("_Amount"), 2.0f);
}

TEST_F(RenderTest, BlitWithoutMaterialCopiesUnchanged) {
    // The pass already in the source shows that a plain copy keeps earlier passes.
    RenderImage source{4, 2, "cam", {{"Hidden/A", {}}}};
    RenderImage destination;
    Graphics::Blit(source, destination);
    EXPECT_EQ(destination, source);
    Graphics::Blit(destination, destination, nullptr);  // in place
    EXPECT_EQ(destination, source);
}

}  // namespace

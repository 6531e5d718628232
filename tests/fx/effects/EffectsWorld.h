#pragma once
// A level's effects on a fresh host: a container with the game canvas (its
// effect children made on demand), an icon locator that records what is
// asked and answers at once or, with Hold, when Release is called, and a
// runner object for routines. Effect installers are added by the test.

#include "fx/effects/RegisterEffectComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fx_effects_test {

class RecordingIcons final : public ui::IUIIconLocator {
public:
    bool Hold = false;
    // The names asked for, in order ("worker:3", "name:booster_Acceleration", "outline:1:0").
    std::vector<std::string> asked;
    // Names the locator has no icon for (answered with an empty name).
    std::vector<std::string> missing;

    void Release() {
        auto pending = std::move(_held);
        _held.clear();
        for (auto& [callback, icon] : pending) callback(icon);
    }
    // Answers the held requests newest first.
    void ReleaseReversed() {
        auto pending = std::move(_held);
        _held.clear();
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) it->first(it->second);
    }

    void GetResourceIconAsync(level::EResourceType, SpriteCallback callback) override { Answer("resource", callback); }
    void GetGoalIconAsync(level::IGoal&, SpriteCallback callback) override { Answer("goal", callback); }
    void GetGoalIconAsync(const std::string& icon, SpriteCallback callback) override { Answer("goal:" + icon, callback); }
    void GetBoosterIconAsync(const meta::IBooster&, const std::string&, SpriteCallback callback) override {
        Answer("booster", callback);
    }
    void GetBonusIconAsync(const meta::IBonus&, const std::string&, SpriteCallback callback) override {
        Answer("bonus", callback);
    }
    void GetWorkerIconAsync(level::EWorkerType type, SpriteCallback callback) override {
        Answer("worker:" + std::to_string(static_cast<int>(type)), callback);
    }
    void GetIconToStringAsync(const std::string& icon, SpriteCallback callback) override {
        Answer("name:" + icon, callback);
    }
    void GetHintIconAsync(ui::UIHintType, SpriteCallback callback) override { Answer("hint", callback); }
    void GetFlyingResourceIconAsync(level::EResourceType, int, SpriteCallback callback) override {
        Answer("flying", callback);
    }
    void GetFlyingResourceGoldIconAsync(level::EResourceType, int, SpriteCallback callback) override {
        Answer("flyingGold", callback);
    }
    void GetResourceIconMiniAsync(level::EResourceType, SpriteCallback callback) override { Answer("mini", callback); }
    void GetResourceTapIconAsync(level::EResourceType, SpriteCallback callback) override { Answer("tap", callback); }
    void GetOutlineIconAsync(fx::EOutlineType type, level::EOutlineThickness thickness,
                             SpriteCallback callback) override {
        Answer("outline:" + std::to_string(static_cast<int>(type)) + ":" + std::to_string(static_cast<int>(thickness)),
               callback);
    }
    void GetCustomOutlineIconAsync(fx::EOutlineType type, level::EOutlineThickness thickness,
                                   level::CustomOutlineType custom, SpriteCallback callback) override {
        Answer("custom:" + std::to_string(static_cast<int>(type)) + ":" + std::to_string(static_cast<int>(thickness)) +
                   ":" + std::to_string(static_cast<int>(custom)),
               callback);
    }
    void GetItemIconAsync(meta::EItemType, SpriteCallback callback) override { Answer("item", callback); }

private:
    void Answer(std::string name, const SpriteCallback& callback) {
        asked.push_back(name);
        std::string icon = name;
        for (const std::string& m : missing) {
            if (name == m) icon.clear();
        }
        if (Hold) {
            _held.emplace_back(callback, icon);
        } else {
            callback(icon);
        }
    }
    std::vector<std::pair<SpriteCallback, std::string>> _held;
};

// Owns the routines a test starts.
class Runner : public platform::engine::Behaviour {};

class EffectsWorld : public test_support::HostFixture {
protected:
    EffectsWorld() {
        platform::ui::RegisterComponents(host().Components());
        fx::RegisterEffectComponents(host().Components());
    }
    // The container goes before the scenes, as a level's does: its
    // disposables still reach scene objects (the routine runner).
    void TearDown() override {
        if (container) {
            container->Dispose();
            container.reset();
        }
        test_support::HostFixture::TearDown();
    }

    // A container with the canvas (children named in `canvasChildren`) and
    // the icon locator; `install` adds the bindings under test; built.
    platform::di::DiContainer& Build(const std::vector<std::string>& canvasChildren,
                                     const std::function<void(platform::di::DiContainer&)>& install) {
        container = std::make_unique<platform::di::DiContainer>();
        auto& c = *container;
        auto& canvasObject = platform::engine::SceneObject::Create("GameCanvas");
        canvasObject.AddComponent<platform::ui::Canvas>();
        auto& canvas = canvasObject.AddComponent<ui::UIGameCanvas>();
        for (const std::string& name : canvasChildren) {
            platform::engine::SceneObject::Create(name).transform().SetParent(&canvasObject.transform());
        }
        c.Bind<ui::UIGameCanvas>().FromInstance(canvas);
        c.Bind<ui::IUIIconLocator>().FromInstance(icons);
        install(c);
        c.Build();
        runner = &platform::engine::SceneObject::Create("Runner").AddComponent<Runner>();
        return c;
    }

    RecordingIcons icons;
    std::unique_ptr<platform::di::DiContainer> container;
    Runner* runner = nullptr;
};

}  // namespace fx_effects_test

#pragma once
// The real flying goals for tests of their callers, with a plain icon
// template, and a journal of every icon spawned: where it started and the
// icon it asked for (the goal's id when the goal has no panel item).
//
//   test_support::FlyingGoalsRig flyingGoals;   // a fixture member
//   flyingGoals.Install(container);             // while filling the level's container
//   flyingGoals.Drops()                         // every icon so far, in order
//
// InstallFlyingGoalsRig(container) does the same with the journal kept by
// the container. Header only: link fx.

#include "fx/effects/goals/FXFlyingGoal.h"
#include "fx/effects/goals/FXFlyingGoalInstaller.h"
#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/panels/GamePlayPanel.h"

#include <string>
#include <utility>
#include <vector>

namespace test_support {

class FlyingGoalsJournal {
public:
    struct GoalDrop {
        platform::engine::Vector3 Position;
        std::string Tag;
    };
    const std::vector<GoalDrop>& Drops() const { return _drops; }

    static void InstallManager(platform::di::DiContainer& c) {
        platform::di::RegisterComponentOnce<Recorder>(platform::engine::Host::Current().Components(),
                                                      "FlyingGoalsRigRecorder");
        c.Install<fx::FXFlyingGoalInstaller>(platform::engine::Template::Parse(
            R"({"objects": [{"name": "FlyingGoal", "components": [{"type": "FlyingGoalsRigRecorder"}]}]})",
            "flying-goals-rig"));
    }

private:
    class Recorder final : public fx::FXFlyingGoal {
    public:
        void Construct(FlyingGoalsJournal& journal) { _journal = &journal; }
        void Reinitialize(platform::engine::Vector3 position, std::string goalIcon) override {
            if (_journal != nullptr) _journal->_drops.push_back({position, goalIcon});
            fx::FXFlyingGoal::Reinitialize(position, std::move(goalIcon));
        }

    private:
        FlyingGoalsJournal* _journal = nullptr;
    };

    std::vector<GoalDrop> _drops;
};

class FlyingGoalsRig : public FlyingGoalsJournal {
public:
    void Install(platform::di::DiContainer& c) {
        c.Bind<FlyingGoalsJournal>().FromInstance(*this);
        InstallManager(c);
    }
};

inline void InstallFlyingGoalsRig(platform::di::DiContainer& c) {
    c.Bind<FlyingGoalsJournal>().AsSingle();
    FlyingGoalsJournal::InstallManager(c);
}

}  // namespace test_support

#pragma once
// The real effect player for tests of its callers, with a template for each
// given designer name (a looping effect that emits for as long as it is not
// stopped), and a journal of every play: the template's name, where the
// effect stood when spawned, the timeout, and a handle to the effect (which
// reads nullptr once the player has pooled it).
//
//   test_support::EffectsRig effects;        // a fixture member
//   effects.Install(container);              // while filling the level's container
//   effects.Played()                         // every play so far, in order
//
// InstallEffectsRig(container) does the same with the journal kept by the
// container (container.Resolve<EffectsJournal>()). Header only: link fx.

#include "fx/effects/player/FXPlayableRef.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/FXPlayerInstaller.h"
#include "fx/effects/player/LoopFXPlayable.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

#include <string>
#include <utility>
#include <vector>

namespace test_support {

class EffectsJournal {
public:
    struct Play {
        std::string Template;
        platform::engine::Vector3 Position;
        float Timeout = 0.0f;
        fx::FXPlayableRef Effect;
    };
    const std::vector<Play>& Played() const { return _plays; }
    void Add(Play play) { _plays.push_back(std::move(play)); }

    // The names level tests give their effects.
    static std::vector<std::string> DefaultNames() {
        return {"bang", "puff", "spark", "reveal", "super", "TimeIncrease", "WinFirework"};
    }

    static void InstallPlayer(platform::di::DiContainer& c, const std::vector<std::string>& names) {
        platform::di::RegisterComponentOnce<Recorder>(platform::engine::Host::Current().Components(),
                                                      "EffectsRigRecorder");
        std::vector<platform::engine::Template> templates;
        for (const std::string& name : names) {
            templates.push_back(platform::engine::Template::Parse(
                R"({"objects": [{"name": ")" + name +
                    R"(", "components": [{"type": "EffectsRigRecorder"},
                     {"type": "ParticleSystem", "playOnAwake": false, "loop": true, "duration": 1,
                      "rateOverTime": 10, "startLifetime": 100}]}]})",
                "effects-rig:" + name));
        }
        c.Install<fx::FXPlayerInstaller>(std::move(templates), nullptr);
    }

private:
    // Notes each spawn in the journal of its container.
    class Recorder final : public fx::LoopFXPlayable {
    public:
        void Construct(EffectsJournal& journal) { _journal = &journal; }
        void OnSpawn(const Settings& settings) override {
            fx::LoopFXPlayable::OnSpawn(settings);
            if (_journal != nullptr) {
                _journal->Add({settings.Template.name(), transform().position(), settings.Timeout, this});
            }
        }

    private:
        EffectsJournal* _journal = nullptr;
    };

    std::vector<Play> _plays;
};

class EffectsRig : public EffectsJournal {
public:
    void Install(platform::di::DiContainer& c, const std::vector<std::string>& names = DefaultNames()) {
        c.Bind<EffectsJournal>().FromInstance(*this);
        InstallPlayer(c, names);
    }
};

inline void InstallEffectsRig(platform::di::DiContainer& c,
                              const std::vector<std::string>& names = EffectsJournal::DefaultNames()) {
    c.Bind<EffectsJournal>().AsSingle();
    EffectsJournal::InstallPlayer(c, names);
}

}  // namespace test_support

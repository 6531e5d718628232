/*
 * Provides the shared base for the skeletal handler tests: it feeds skeleton data as JSON, builds
 * the level with the goal signal declared, and answers what plays on track 0 and what was logged.
 * A derived test calls BuildSkeletonLevel first, then attaches skeletons and compares Track0 or
 * Playing after stepping frames. The log recorder is active from the fixture's construction, so
 * messages from building the level are counted too.
 */
#pragma once
// The state-family level with skeletal animations built in code: Skeleton
// puts one on an object with the named animations (name -> duration) and an
// optional designer animation played on track 0 at each build. Log lines
// are recorded for the data-error checks.

#include "level/tasks/goals/GoalSignals.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"
#include "tests/support/LogRecorder.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace states_test {

class SkeletonStatesFixture : public StateFamilyFixture {
public:
    // Returns a reference to the component held by the object. For example {{"blink", 1.0f}},
    // "blink", false yields one 1 s animation, loop false and "animation" set to "blink"; with an
    // empty designer name that key is left out.
    static platform::anim::SkeletonAnimation& Skeleton(SceneObject& object, const std::map<std::string, float>& animations,
                                                       const std::string& designerAnimation = "", bool loop = true) {
        nlohmann::json data = {{"animations", nlohmann::json::object()}};
        for (const auto& [name, duration] : animations) data["animations"][name] = {{"duration", duration}};
        nlohmann::json fields = {{"skeletonData", data}, {"loop", loop}};
        if (!designerAnimation.empty()) fields["animation"] = designerAnimation;
        auto& skeleton = object.AddComponent<platform::anim::SkeletonAnimation>();
        skeleton.ReadFields(fields);
        return skeleton;
    }

    // A child object of `parent` (active).
    static SceneObject& Child(SceneObject& parent, const std::string& name) {
        auto& child = SceneObject::Create(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }

    // Keeps the given order and does not merge entries of the same type.
    static ResourceStacks Stacks(std::initializer_list<std::pair<int, EResourceType>> entries) {
        ResourceStacks stacks;
        for (auto [count, type] : entries) stacks.push_back(ResourceStack(count, type));
        return stacks;
    }

protected:
    void BuildSkeletonLevel(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        // Copies the callback into the lambda, and tests it before the call because invoking an
        // empty std::function throws.
        BuildFamilyLevel([more](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<level::GoalEventSignalPtr>();
            if (more) more(c);
        });
    }

    static level::StateController& ControllerOf(level::BaseState& state) {
        // Works only for a state whose direct parent object carries the controller; nothing here
        // checks for null.
        return *state.transform().parent()->gameObject().GetComponent<level::StateController>();
    }

    static platform::anim::TrackEntry* Track0(const platform::anim::SkeletonAnimation& skeleton) {
        // Null both before the animation state exists and when track 0 is empty, so callers that
        // dereference it need something playing.
        return skeleton.animationState() != nullptr ? skeleton.animationState()->GetCurrent(0) : nullptr;
    }
    static std::string Playing(const platform::anim::SkeletonAnimation& skeleton) {
        auto* entry = Track0(skeleton);
        // An empty string stands for nothing playing.
        return entry != nullptr ? entry->animationName() : std::string();
    }

    // Error lines naming the path.
    int ErrorsAt(const std::string& path) const {
        int count = 0;
        for (const auto& entry : log->entries) {
            // Matches a substring, so "/Trash1" would also count errors at "/Trash10". An entry
            // counts once however often it names the path, and the total runs over the whole test.
            if (entry.type == platform::log::LogType::Error && entry.message.find(path) != std::string::npos) ++count;
        }
        return count;
    }
    // Accepts entries of every log type, not just errors.
    bool Logged(const std::string& text) const {
        for (const auto& entry : log->entries) {
            if (entry.message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Must stay declared before logScope, which is initialised from it; members are built in
    // declaration order and destroyed in reverse.
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler logScope{log};
};

}  // namespace states_test

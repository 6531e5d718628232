#pragma once
// A restoreable state whose yield is drawn at random from a weighted set
// chosen by the player's resource-assist level (an assist level past the
// last set cycles through the last LatestSetCountToRepeat sets); a set's
// StartSequence fixes the first draws. Each resource type has a pair of
// skeletal animations: one for the ready and working object, one played as
// the final regrowth (the restore bar leaves that stretch out). Extra time
// is held back during a hard level's first day (fewer than 10 fails) and
// once platform time has been handed out, unless the A/B test
// "OldPlatformsV2" is on. Time and EnergyDrink yields take effect on the
// spot; the collected stack is reported with DroppedResourcesCollectedSignal.
//
// Protocol: it becomes ready (silently, with the first draw) when the time
// manager has initialised, which happens after the level settings arrive
// and the first draw is made. Bad set-up data (no sets, no animations, a
// type twice, a type without animations) logs an error with the scene path
// and the state then draws nothing.

#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/records/ResourceStack.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace meta {
class LevelTimeBoosterManager;
}
namespace online {
class IABTestManager;
class INetworkTimeManager;
}  // namespace online
namespace platform::random {
class IRandomSource;
}
namespace platform::anim {
class TrackEntry;
}

namespace level {

class DifficultyManager;
class LevelSettingsManager;
class TaskManager;
class TimeManager;
struct LevelSettingsInitializedSignal;
struct TimeManagerInitializedSignal;

class RestoreablePlatformRandomState : public RestoreableState {
public:
    // One possible draw.
    struct RandomPair {
        int Weight = 0;
        level::ResourceStack ResourceStack;
        std::string ResourceStackTitle() const;
    };
    // One set of draws.
    struct RandomPlatformSettings {
        ResourceStacks StartSequence;
        std::vector<RandomPair> Resources;
        std::string Comment;
        std::string InfoBoxMessage() const;
    };
    // The two animations of one resource type.
    struct AnimationSettingsData {
        EResourceType ResourceType{};
        platform::anim::SkeletonAnimation* InteractAnimation = nullptr;
        platform::anim::SkeletonAnimation* RestoreAnimation = nullptr;
        platform::anim::TrackEntry* RestoreTrackEntry = nullptr;
    };

    RestoreablePlatformRandomState();
    ~RestoreablePlatformRandomState() override;

    using InjectBase = RestoreableState;
    void Construct(meta::LevelTimeBoosterManager* levelTimeBoosterManager, TaskManager* taskManager,
                   DifficultyManager* difficultyManager, LevelSettingsManager* levelSettingsManager,
                   TimeManager* timeManager, save::ISaveManager* saveManager,
                   online::INetworkTimeManager* networkTimeManager, online::IABTestManager* abTestManager);
    void SubConstruct(meta::LevelTimeBoosterManager* levelTimeBoosterManager, TaskManager* taskManager,
                      DifficultyManager* difficultyManager, LevelSettingsManager* levelSettingsManager,
                      TimeManager* timeManager, save::ISaveManager* saveManager,
                      online::INetworkTimeManager* networkTimeManager, online::IABTestManager* abTestManager);

    // Designer.
    std::vector<AnimationSettingsData> AnimationSettings;
    bool IsPunchOnReady = true;
    int LatestSetCountToRepeat = 3;
    std::vector<RandomPlatformSettings> RandomSets;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Created() override;
    void OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal);
    void OnTimeManagerInitialized(const TimeManagerInitializedSignal& signal);
    virtual level::ResourceStack GetRandomResource();
    virtual AnimationSettingsData* GetAnimationSettings(EResourceType type);
    static int GetSetIndex(int difficulty, int setsCount, int repeatCount);
    // Seconds since 1900-01-01 UTC: the server clock, else the device clock.
    virtual double GetDateTime();
    virtual const std::vector<RandomPlatformSettings>& GetCurrentRandomSets() { return _randomSets; }
    ResourceStacks InitializeProvidedResources();
    ResourceStacks GetProvidedResourcesForDeadlockManager() override { return _providedResources; }
    void GetProvidedResourcesForDeadlockManager(ResourceStacks& out) override { out = _providedResources; }

    void OnHintShown(ui::UIHint* hint) override;
    void OnInteractionFinished(int multiplier) override;
    std::shared_ptr<level::DropResources> GetDropResources() override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    void SetReady(bool isSilently) override;
    void SetRestore() override;
    void TickInternal() override;

    const level::ResourceStack& GetCurrentResource() const { return _currentResource; }
    int GetCurrentDifficulty() const { return _currentDifficulty; }

protected:
    void OnDestroy() override;
    bool IsOldPlatformsTestOn();
    // The real length of the held type's final regrowth.
    float RestoreLength();
    void ShowAnimations(EResourceType type);

    std::unique_ptr<platform::random::IRandomSource> _currentRandom;
    std::map<EResourceType, AnimationSettingsData*> _animationSettingsHash;
    AnimationSettingsData* _currentAnimationSettings = nullptr;
    int _currentDifficulty = 0;
    int _currentInteractIndex = 0;
    level::ResourceStack _currentResource;
    ResourceStacks _providedResources;
    // The state's own copy of the designer sets (boosters raise it).
    std::vector<RandomPlatformSettings> _randomSets;
    bool _setUpFailed = false;
    meta::LevelTimeBoosterManager* _levelTimeBoosterManager = nullptr;
    TaskManager* _taskManager = nullptr;
    DifficultyManager* _difficultyManager = nullptr;
    LevelSettingsManager* _levelSettingsManager = nullptr;
    TimeManager* _timeManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    online::IABTestManager* _abTestManager = nullptr;
    bool _levelSettingsSubscribed = false;
    bool _timeManagerSubscribed = false;
};

}  // namespace level

#pragma once
// A restoreable state whose yield is drawn at random from the weighted set
// of the player's resource-assist level (clamped to the sets there are); a
// set's StartSequence fixes the first draws. It shows one ready marker per
// resource type and, standing ready without a task for FloatParam0 seconds,
// draws anew. Time and EnergyDrink yields take effect on the spot; the
// collected stack is reported with DroppedResourcesCollectedSignal. A
// StartPack booster raises the pairs of its types in the state's own copy
// of the sets, for the rest of the level.
//
// Protocol: it becomes ready (silently, with the first draw) when the level
// settings arrive. Bad set-up data (no markers or sets, a type twice, a
// type without a marker) logs an error with the scene path and the state
// then draws nothing.

#include "core/time/Timer.h"
#include "level/interactables/states/random/RestoreablePlatformRandomState.h"

namespace level {

class RestoreableRandomState : public RestoreableState {
public:
    using RandomPair = RestoreablePlatformRandomState::RandomPair;
    using RandomPlatformSettings = RestoreablePlatformRandomState::RandomPlatformSettings;

    // The marker shown while the state is ready with that resource.
    struct ReadySettingsData {
        EResourceType ResourceType{};
        platform::engine::SceneObject* Transform = nullptr;
    };

    RestoreableRandomState();
    ~RestoreableRandomState() override;

    using InjectBase = RestoreableState;
    void Construct(meta::LevelTimeBoosterManager* levelTimeBoosterManager, TaskManager* taskManager,
                   DifficultyManager* difficultyManager, LevelSettingsManager* levelSettingsManager);
    void SubConstruct(meta::LevelTimeBoosterManager* levelTimeBoosterManager, TaskManager* taskManager,
                      DifficultyManager* difficultyManager, LevelSettingsManager* levelSettingsManager);

    // Designer.
    std::vector<ReadySettingsData> ReadySettings;
    std::vector<RandomPlatformSettings> RandomSets;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal);
    virtual ResourceStack GetRandomResource();
    virtual ReadySettingsData* GetAnimationSettings(EResourceType type);
    ResourceStacks InitializeProvidedResources();
    ResourceStacks GetProvidedResourcesForDeadlockManager() override { return _providedResources; }
    void GetProvidedResourcesForDeadlockManager(ResourceStacks& out) override { out = _providedResources; }

    void OnHintShown(ui::UIHint* hint) override;
    void OnInteractionFinished(int multiplier) override;
    void Exit() override;
    std::shared_ptr<level::DropResources> GetDropResources() override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    void SetReady(bool isSilently) override;
    void SetRestore() override;
    void TickInternal() override;

    const ResourceStack& GetCurrentResource() const { return _currentResource; }
    int GetCurrentDifficulty() const { return _currentDifficulty; }
    const std::vector<RandomPlatformSettings>& GetRandomSets() const { return _randomSets; }

protected:
    void OnDestroy() override;

    std::unique_ptr<platform::random::IRandomSource> _currentRandom;
    std::map<EResourceType, ReadySettingsData*> _readySettingsHash;
    int _currentDifficulty = 0;
    int _currentInteractIndex = 0;
    ResourceStack _currentResource;
    ReadySettingsData* _currentAnimationSettings = nullptr;
    meta::LevelTimeBoosterManager* _levelTimeBoosterManager = nullptr;
    TaskManager* _taskManager = nullptr;
    DifficultyManager* _difficultyManager = nullptr;
    LevelSettingsManager* _levelSettingsManager = nullptr;
    ResourceStacks _providedResources;
    core::Timer _timer{0.0f, -1};
    // The state's own copy of the designer sets (boosters raise it).
    std::vector<RandomPlatformSettings> _randomSets;
    bool _setUpFailed = false;
    bool _levelSettingsSubscribed = false;
};

}  // namespace level

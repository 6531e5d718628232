/*
 * Answers event queries from a list the test supplies and records the calls that would change live
 * events. A test fills StubEvent's public fields, or derives from it together with one of the kind
 * stubs, and hands the shared pointers to FakeEventManager, which searches them by type and state.
 * Strike5LevelDone and CloseEvent pass their effect on to the listed events, so a test can look at
 * the events, at the manager's counters, or at both. Among the stubs' setters only SetEventState
 * changes anything; other answers change through a field or an override.
 */
#pragma once
// The live events as level and window tests set them: a current list the
// test gives, an event record answering what its fields say, and the kinds'
// interfaces with neutral answers, so a test overrides only what it checks.

#include "meta/rewards/IEventManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// Time never ends a stub: IsFinished ignores its argument and the three dates are the same minimum
// date, so a test changes `state` instead. Getters that return references hand out the fields
// themselves, valid as long as the stub lives.
class StubEvent : public meta::IEvent {
public:
    StubEvent() = default;
    // In each initializer the outer name is the field and the inner one the parameter.
    StubEvent(meta::EEventType type, meta::EEventState state) : type(type), state(state) {}

    bool FirstShowInMenu() const override { return false; }
    void FirstShowInMenu(bool) override {}
    bool FirstOpenWindow() const override { return false; }
    void FirstOpenWindow(bool) override {}
    meta::EEventType GetEventType() const override { return type; }
    // Must store the value: CloseEvent works through this call, and GetEventForType then filters
    // on the stored state.
    void SetEventState(meta::EEventState value) override { state = value; }
    int GetEventAttempt() const override { return attempt; }
    meta::EEventState GetEventState() const override { return state; }
    meta::EEventOpenType GetEventOpenType() const override { return meta::EEventOpenType::Message; }
    std::string GetNameSkin() const override { return {}; }
    int GetMinLevel() const override { return 0; }
    int GetMaxLevel() const override { return 4000; }
    int GetCoverage() const override { return 100; }
    void SetSkin(const meta::EventSkin*) override {}
    const meta::EventSkin* GetSkin() const override { return nullptr; }
    std::string GetId() const override { return id; }
    core::DateTime GetStartDate() const override { return meta::kEventMinDate; }
    core::DateTime GetActivateDate() const override { return meta::kEventMinDate; }
    core::DateTime GetEndDate() const override { return meta::kEventMinDate; }
    bool IsFinished(core::DateTime) const override { return false; }
    meta::EventSpan GetLastTime(core::DateTime) const override { return {}; }
    meta::EventSpan GetTimeDuration() const override { return {}; }
    std::string GetPushStartTextId() const override { return {}; }
    std::string GetPushStartTitleId() const override { return {}; }
    std::string GetPushReturnTextId() const override { return {}; }
    std::string GetPushReturnTitleId() const override { return {}; }
    // Null whatever `pushes` holds; a filled list shows only through GetAllPushData.
    const meta::PushData* GetPushData(meta::EEventPushDataType) const override { return nullptr; }
    const std::vector<meta::PushData>& GetAllPushData() const override { return pushes; }
    float GetProbability(int) const override { return 3.0f; }
    float GetProgress() const override { return progress; }
    int GetCurrentLevelIndex() const override { return levelIndex; }
    bool IsValid() const override { return true; }
    bool IsCustomReward() const override { return false; }
    meta::EventChestSetContainer GetCustomReward(bool) const override { return {}; }
    void Reset() override {}
    // Compares ids alone, so two stubs left at the default id are equal even when their types
    // differ.
    bool Equals(const meta::IEvent& other) const override { return other.GetId() == id; }
    const std::vector<meta::ProbabilityEvent>& GetProbabilityEvents() const override { return entries; }
    void UpdateEventData(const meta::IEvent&) override {}
    std::string ToString() const override { return id; }

    meta::EEventType type = meta::EEventType::CollectItemOnLevel;
    meta::EEventState state = meta::EEventState::Active;
    std::string id = "event";
    int attempt = 1;
    int levelIndex = 0;
    float progress = 0.0f;
    std::vector<meta::PushData> pushes;
    std::vector<meta::ProbabilityEvent> entries;
};

// For Strike5LevelDone to reach it, an event must be an IEvent and this interface at once, for
// instance a class derived from StubEvent and from this stub. Both bases have
// GetCurrentLevelIndex; a single override in such a class replaces both.
class StubStrikeFive : public meta::IEventStrikeFive {
public:
    int GetCurrentLevelIndex() const override { return 0; }
    int GetCurrentLevel() const override { return 0; }
    const std::vector<int>& GetAllLevels() const override { return levels; }
    // Follows `levels`: {5, 10, 15} gives 3, and the default empty list gives 0.
    int GetLevelCount() const override { return static_cast<int>(levels.size()); }
    void LevelDone() override {}
    void ResetProgress() override {}
    void LevelFail() override {}
    int GetMaxReachedLevel() const override { return 0; }
    std::vector<int> levels;
};

// Count and maximum both stay 0, since IncreaseItem drops its argument.
class StubCollectItem : public meta::IEventCollectItemOnLevel {
public:
    int GetMaximumCount() const override { return 0; }
    int GetCurrentCount() const override { return 0; }
    void IncreaseItem(int) override {}
    meta::EItemType GetItemType() const override { return meta::EItemType::Key; }
};

// SetEvidenceProgress leaves no trace, so a test writes `evidence` directly or overrides the
// getter.
class StubHalloween : public meta::IEventHalloween {
public:
    meta::EEventHalloweenCharacter GetTargetCharacter() const override { return meta::EEventHalloweenCharacter::Gardener; }
    bool IsGreetingsShown() const override { return false; }
    void SetGreetingsShown() override {}
    void SetEvidenceProgress(int) override {}
    const std::vector<bool>& GetEvidenceProgress() const override { return evidence; }
    int GetEvidanceCount() const override { return static_cast<int>(evidence.size()); }
    int GetCurrentLevel() const override { return 0; }
    int GetCurrentLevelIndex() const override { return 0; }
    const std::vector<int>& GetAllLevels() const override { return levels; }
    int GetLevelCount() const override { return static_cast<int>(levels.size()); }
    void LevelDone() override {}
    meta::EEventChooseCharacterState GetChooseCharacterState() const override {
        return meta::EEventChooseCharacterState::None;
    }
    void SetChooseCharacterState(meta::EEventChooseCharacterState) override {}
    const meta::EventChestSetContainer& GetExtraReward() const override { return extra; }
    // Three flags, all false: GetEvidanceCount answers 3 until a test resizes the list.
    std::vector<bool> evidence = std::vector<bool>(3, false);
    std::vector<int> levels;
    meta::EventChestSetContainer extra;
};

class FakeEventManager final : public meta::IEventManager {
public:
    using Events = std::vector<std::shared_ptr<meta::IEvent>>;

    std::shared_ptr<const Events> GetCurrentEvents() const override { return current; }
    // Returns the first listed event of the type that is Active or Ended, passing over null
    // entries and other states. With a Closed and then an Active event of one type, the second is
    // returned. Null means no match as well as a list that is not loaded.
    std::shared_ptr<meta::IEvent> GetEventForType(meta::EEventType type) const override {
        if (!current) return nullptr;
        for (const auto& event : *current) {
            if (event == nullptr || event->GetEventType() != type) continue;
            const meta::EEventState state = event->GetEventState();
            if (state == meta::EEventState::Active || state == meta::EEventState::Ended) return event;
        }
        return nullptr;
    }
    void Strike5LevelDone() override {
        // Counts the call even when no event matches.
        ++strike5Done;
        // The temporary shared pointer is gone once `streak` is set; the event stays alive because
        // the list in `current` still owns it. The cast gives null for a plain StubEvent of type
        // StrikeFive, and then only the counter moves.
        if (auto* streak = dynamic_cast<meta::IEventStrikeFive*>(GetEventForType(meta::EEventType::StrikeFive).get())) {
            streak->LevelDone();
        }
    }
    void Reset() override {
        ++resets;
        // An empty list, not null: after a reset the events count as loaded, with none in the
        // list.
        current = std::make_shared<const Events>();
    }
    void CloseEvent(const std::string& id) override {
        // Recorded before the list is looked at, so an unknown id, or a call with no list loaded,
        // is journaled too.
        closed.push_back(id);
        if (!current) return;
        // Goes on after a match, so each event with this id is closed.
        for (const auto& event : *current) {
            if (event != nullptr && event->GetId() == id) event->SetEventState(meta::EEventState::Closed);
        }
    }
    // Puts a new list in place instead of editing the old one, so a list already handed out by
    // GetCurrentEvents does not change under its reader. The event objects themselves are shared,
    // so a state change shows through both lists.
    void SetCurrentEvents(Events events) { current = std::make_shared<const Events>(std::move(events)); }

    // None: the list is not loaded.
    std::shared_ptr<const Events> current;
    int strike5Done = 0;
    int resets = 0;
    std::vector<std::string> closed;
};

}  // namespace test_support

#pragma once
// The conditions of a collect-item event's probability entries: how many
// event items a level gets for the player's lives and the items collected so
// far. A configured entry is a condition text ("energy >= 3 && count < 10")
// and a value; Parse turns it into a ProbabilityEvent. Entries are built once
// and never changed, so events share their conditions.

#include "core/text/EnumInfo.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace meta {

enum class ECondition : int { Less = 0, LessOrEqual = 1, Equal = 2, MoreOrEqual = 3, More = 4, Any = 5 };

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool Comparison(int target) const = 0;
    virtual bool Equals(const ICondition& other) const = 0;
};

class SimpleCondition final : public ICondition {
public:
    SimpleCondition(ECondition condition, int value) : Condition(condition), Value(value) {}
    bool Comparison(int x) const override {
        switch (Condition) {
            case ECondition::Less: return x < Value;
            case ECondition::LessOrEqual: return x <= Value;
            case ECondition::Equal: return x == Value;
            case ECondition::MoreOrEqual: return x >= Value;
            case ECondition::More: return x > Value;
            case ECondition::Any: return true;
        }
        return false;
    }
    bool Equals(const ICondition& other) const override;

    ECondition Condition;
    int Value;
};

// Holds when every member holds (an empty list holds).
class AllCondition final : public ICondition {
public:
    explicit AllCondition(std::vector<std::shared_ptr<const ICondition>> conditions) : Conditions(std::move(conditions)) {}
    bool Comparison(int x) const override;
    bool Equals(const ICondition& other) const override;
    std::vector<std::shared_ptr<const ICondition>> Conditions;
};

// Holds when at least one member holds (an empty list fails).
class OrCondition final : public ICondition {
public:
    explicit OrCondition(std::vector<std::shared_ptr<const ICondition>> conditions) : Conditions(std::move(conditions)) {}
    bool Comparison(int x) const override;
    bool Equals(const ICondition& other) const override;
    std::vector<std::shared_ptr<const ICondition>> Conditions;
};

// One probability entry: a value (event items per level) given when both
// the energy and the count condition hold.
class ProbabilityEvent {
public:
    ProbabilityEvent(std::shared_ptr<const ICondition> energy, std::shared_ptr<const ICondition> count, float value)
        : _value(value), _conditionCount(std::move(count)), _conditionEnergy(std::move(energy)) {}

    bool Comparison(int energy, int count) const {
        return _conditionEnergy->Comparison(energy) && _conditionCount->Comparison(count);
    }
    const std::shared_ptr<const ICondition>& GetEnergyCondition() const { return _conditionEnergy; }
    const std::shared_ptr<const ICondition>& GetCountCondition() const { return _conditionCount; }
    float GetValue() const { return _value; }
    // Same conditions and values closer than 0.001.
    bool Equals(const ProbabilityEvent& other) const;

private:
    float _value;
    std::shared_ptr<const ICondition> _conditionCount;
    std::shared_ptr<const ICondition> _conditionEnergy;
};

// A condition text that does not follow the grammar.
class ConditionParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The configured form of one entry.
struct ConditionProbabilityPair {
    std::string Condition;
    float Probability = 0.0f;

    // Throws ConditionParseException on a chosen clause of fewer than three
    // tokens or with a value that is no 32-bit decimal integer.
    ProbabilityEvent Parse() const;
    static ECondition ParseCondition(std::string_view op);
};

}  // namespace meta

CORE_ENUM_MEMBERS(meta::ECondition, Less, LessOrEqual, Equal, MoreOrEqual, More, Any)

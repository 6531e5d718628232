/*
 * Turns configured condition texts into shared condition objects and compares such objects by
 * content. Parse cuts a text at "&&", takes the first piece that mentions energy and the first
 * that mentions count, and gives both to ParseClause, which reads the second token as the operator
 * and the third as the value. A number without a clause gets a condition that holds for any input,
 * so an entry may restrict one of the two and leave the other open.
 */
#include "meta/events/EventConditions.h"

#include <charconv>
#include <cmath>

namespace meta {

namespace {

// The pieces are views into text, so the text must outlive them. Blanks stay in: "energy >= 3 &&
// count < 10" gives "energy >= 3 " and " count < 10". The separator must not be empty, or start
// would stop advancing.
std::vector<std::string_view> SplitDropEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t at = text.find(separator, start);
        const std::size_t end = at == std::string_view::npos ? text.size() : at;
        if (end > start) pieces.push_back(text.substr(start, end - start));
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return pieces;
}

std::vector<std::string_view> SplitBlanks(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// The first token is not examined here, because Parse has already matched the name. Tokens after
// the third are ignored.
std::shared_ptr<const ICondition> ParseClause(std::string_view clause, bool present) {
    if (!present) return std::make_shared<SimpleCondition>(ECondition::Any, 0);
    const auto tokens = SplitBlanks(clause);
    if (tokens.size() < 3) throw ConditionParseException("Condition part '" + std::string(clause) + "' has fewer than three pieces");
    int value = 0;
    const std::string_view digits = tokens[2];
    const char* first = digits.data();
    // from_chars accepts a leading minus but no plus, so "+5" is read from the 5 on.
    if (!digits.empty() && digits.front() == '+') ++first;
    const auto [end, error] = std::from_chars(first, digits.data() + digits.size(), value);
    // The number must fill the whole token: "10x" stops at the x and is refused, as are a lone "+"
    // and a value that overflows int.
    if (error != std::errc() || end != digits.data() + digits.size() || first == digits.data() + digits.size()) {
        throw ConditionParseException("Condition value '" + std::string(digits) + "' is not an integer");
    }
    return std::make_shared<SimpleCondition>(ConditionProbabilityPair::ParseCondition(tokens[1]), value);
}

// Compares pairwise in order, so the same members in another order are unequal. A null member
// makes the lists unequal, although Comparison skips it.
template <class T>
bool SameMembers(const std::vector<std::shared_ptr<const ICondition>>& a, const ICondition& other) {
    const auto* same = dynamic_cast<const T*>(&other);
    if (same == nullptr || same->Conditions.size() != a.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i] || !same->Conditions[i] || !a[i]->Equals(*same->Conditions[i])) return false;
    }
    return true;
}

}  // namespace

bool SimpleCondition::Equals(const ICondition& other) const {
    const auto* simple = dynamic_cast<const SimpleCondition*>(&other);
    return simple != nullptr && simple->Condition == Condition && simple->Value == Value;
}

bool AllCondition::Comparison(int x) const {
    for (const auto& condition : Conditions) {
        if (condition && !condition->Comparison(x)) return false;
    }
    return true;
}
bool AllCondition::Equals(const ICondition& other) const { return SameMembers<AllCondition>(Conditions, other); }

bool OrCondition::Comparison(int x) const {
    for (const auto& condition : Conditions) {
        if (condition && condition->Comparison(x)) return true;
    }
    return false;
}
bool OrCondition::Equals(const ICondition& other) const { return SameMembers<OrCondition>(Conditions, other); }

bool ProbabilityEvent::Equals(const ProbabilityEvent& other) const {
    // Both conditions are dereferenced unchecked, so neither may be null; Parse fills both.
    return _conditionEnergy->Equals(*other._conditionEnergy) && _conditionCount->Equals(*other._conditionCount) &&
           std::fabs(_value - other._value) < 0.001f;
}

ECondition ConditionProbabilityPair::ParseCondition(std::string_view op) {
    // Parse does not reach this case, since SplitBlanks yields no empty tokens; it serves direct
    // callers.
    if (op.empty()) return ECondition::Any;
    if (op == ">") return ECondition::More;
    if (op == ">=") return ECondition::MoreOrEqual;
    if (op == "==" || op == "=") return ECondition::Equal;
    if (op == "<=") return ECondition::LessOrEqual;
    if (op == "<") return ECondition::Less;
    return ECondition::Equal;
}

ProbabilityEvent ConditionProbabilityPair::Parse() const {
    const auto pieces = SplitDropEmpty(Condition, "&&");
    std::string_view energy;
    std::string_view count;
    bool hasEnergy = false;
    bool hasCount = false;
    // The clauses may come in either order, and later pieces that name an already found number are
    // ignored.
    for (const std::string_view piece : pieces) {
        if (!hasEnergy && piece.find("energy") != std::string_view::npos) {
            energy = piece;
            hasEnergy = true;
        }
        if (!hasCount && piece.find("count") != std::string_view::npos) {
            count = piece;
            hasCount = true;
        }
    }
    return ProbabilityEvent(ParseClause(energy, hasEnergy), ParseClause(count, hasCount), Probability);
}

}  // namespace meta

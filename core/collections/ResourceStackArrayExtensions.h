#pragma once
// The merge of two arrays of resource stacks (ResourceStack, whose equality is
// "same type and same count"): each stack of `firstStack`, then of
// `secondStack`, is added to the first collected stack equal to it at that
// moment, or collected as a copy at the end. So stacks of one type merge only
// while their counts match: (wood 3) + (wood 3, wood 3) gives (wood 6,
// wood 3). The inputs are not changed and the result shares nothing with them.

#include <algorithm>
#include <concepts>
#include <vector>

namespace core {

template <class Stack>
concept MergeableStack = requires(const Stack& stack, Stack& collected) {
    { stack == stack } -> std::convertible_to<bool>;
    { stack.Copy() } -> std::convertible_to<Stack>;
    collected.ResourceCount += stack.ResourceCount;
};

class ResourceStackArrayExtensions {
public:
    template <MergeableStack Stack>
    static std::vector<Stack> Concat(const std::vector<Stack>& firstStack, const std::vector<Stack>& secondStack) {
        std::vector<Stack> collected;
        collected.reserve(firstStack.size() + secondStack.size());
        auto add = [&collected](const Stack& stack) {
            auto match = std::find_if(collected.begin(), collected.end(),
                                      [&stack](const Stack& candidate) { return candidate == stack; });
            if (match != collected.end()) {
                match->ResourceCount += stack.ResourceCount;
            } else {
                collected.push_back(stack.Copy());
            }
        };
        for (const Stack& stack : firstStack) add(stack);
        for (const Stack& stack : secondStack) add(stack);
        return collected;
    }
};

}  // namespace core

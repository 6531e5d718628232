#pragma once
// A growable list, kept apart from a plain array because the save stores the
// two differently: some lists have a registered structured codec where an
// array of the same elements uses the array codec. Everything else is
// std::vector's, and each converts to the other.

#include <utility>
#include <vector>

namespace save {

template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List() = default;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

}  // namespace save

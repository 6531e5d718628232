#pragma once
// The loading screens' hints, one after another in turn (the content packs'
// HintManager answers it); an empty text when there are none.

#include <string>

namespace ui {

class IHintManager {
public:
    virtual ~IHintManager() = default;
    virtual std::string GetNextHint() = 0;
};

}  // namespace ui

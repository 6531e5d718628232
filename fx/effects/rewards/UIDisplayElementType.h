#pragma once
// The interface elements that can receive reward icons.

#include <cstdint>
#include <string>

namespace fx {

enum class UIDisplayElementType : std::int32_t { MainMenu = 0, Play = 1, CoinCounter = 2, LifeCounter = 3 };

// "MainMenu", ...; a value without a name as its number.
inline std::string ToString(UIDisplayElementType type) {
    switch (type) {
        case UIDisplayElementType::MainMenu: return "MainMenu";
        case UIDisplayElementType::Play: return "Play";
        case UIDisplayElementType::CoinCounter: return "CoinCounter";
        case UIDisplayElementType::LifeCounter: return "LifeCounter";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace fx

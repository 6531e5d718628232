#pragma once
// The source of comics pictures in the downloaded content (the content-pack
// subsystem implements it). The callback gets the picture's sprite name
// when the picture is found and is not called otherwise.

#include <functional>
#include <string>

namespace story {

class IComicsProvider {
public:
    using SpriteCallback = std::function<void(const std::string&)>;
    virtual ~IComicsProvider() = default;
    virtual void GetComicsForNameAsync(const std::string& name, SpriteCallback callback) = 0;
    virtual void GetComicsForLevelAsync(int level, SpriteCallback callback) = 0;
};

}  // namespace story

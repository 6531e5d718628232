#pragma once
// A facade over the bound comics source: both look-ups go to it unchanged.
// Bound project-wide by ComicsManagerInstaller; the menu background is given
// it, nothing asks it for a picture yet.

#include "platform/di/Inject.h"
#include "story/comics/IComicsProvider.h"

#include <string>

namespace story {

class ComicsManager {
public:
    using Inject = platform::di::Inject<IComicsProvider&>;
    explicit ComicsManager(IComicsProvider& comicsProvider) : _comicsProvider(comicsProvider) {}

    void GetComicsForNameAsync(const std::string& name, IComicsProvider::SpriteCallback callback) {
        _comicsProvider.GetComicsForNameAsync(name, std::move(callback));
    }
    void GetComicsForLevelAsync(int level, IComicsProvider::SpriteCallback callback) {
        _comicsProvider.GetComicsForLevelAsync(level, std::move(callback));
    }

private:
    IComicsProvider& _comicsProvider;
};

}  // namespace story

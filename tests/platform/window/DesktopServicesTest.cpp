// The desktop's services: which addresses the system opener is handed, and
// the clipboard on SDL's offscreen video driver.

#include "platform/window/SdlClipboard.h"
#include "platform/window/SystemUrlOpener.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::window::SdlClipboard;
using platform::window::SystemUrlOpener;

// One table drives both the static check and the opener itself, so a case passes only if the two
// agree: an address that IsOpenable accepts reaches the callback, and one it refuses does not.
TEST(SystemUrlOpenerTest, HandsOverOnlyTheGamesSchemesWholeAndUnchanged) {
    std::vector<std::string> opened;
    // The callback takes the place of the system's opener and records each address. It holds a
    // reference to the vector, which is declared first and so outlives the opener.
    SystemUrlOpener opener([&opened](const char* url) {
        opened.emplace_back(url);
        return 0;
    });
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/terms?a=1&b=2#top", true},
        {"HTTPS://Example.org", true},
        {"mailto:help@example.org?subject=Game:%201.0", true},
        {"market://details?id=org.example.game", true},
        {"https://example.org/$(id);`id`", true},  // one argument: nothing reads it as a command
        {"http://example.org/", true},
        {"http://", false},
        {"ftp://example.org/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-h", false},
        {"--help https://example.org", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nx", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(SystemUrlOpener::IsOpenable(c.url), c.opens);
        // The list grows across cases, so each one is judged by its own increase of 1 or 0. The
        // assertion on the size also guards the call to back(), which is undefined on an empty
        // vector.
        const std::size_t before = opened.size();
        opener.OpenURL(c.url);
        ASSERT_EQ(opened.size(), before + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(opened.back(), c.url);
        }
    }
}

TEST(SdlClipboardTest, CopiesTextWhileTheVideoRunsAndDropsItWithout) {
    SdlClipboard clipboard;
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    clipboard.SetText("lost");  // logged, nothing else

    // SDL reads the driver name when video starts, so it has to be set before the init call.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    clipboard.SetText("1.2.3 (456) é");
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "1.2.3 (456) é");
    // SDL hands the caller its own copy of the text, to be released with SDL_free.
    SDL_free(text);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace

#pragma once
// The rich-text markup of labels. Tags: <color=#rrggbb[aa]> or <color=name>,
// </color>, <link="id"> or <link=id>, </link>, and the style tags <b> <i> <u>
// <s> <size=..> with their closing forms; a '<' that starts no known tag is
// text. "&lt;", "&gt;" and "&amp;" stand for '<', '>' and '&'. Escape makes
// any text show literally, so text from data can add no markup.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class RichText {
public:
    struct Link {
        std::string id;
        // The link's visible characters, [first, last) in `visible` (bytes).
        std::size_t first = 0;
        std::size_t last = 0;
        std::string text;
    };
    // From `first` (a byte of `visible`) on, the text has this colour: the
    // value of the innermost open <color=..> tag, empty where none is open.
    struct ColorRun {
        std::size_t first = 0;
        std::string color;
    };
    struct Parsed {
        std::string visible;
        std::vector<Link> links;
        // In order of `first`, only where the colour changes.
        std::vector<ColorRun> colors;
    };

    static std::string Escape(std::string_view plain);
    static Parsed Parse(std::string_view markup);
};

}  // namespace platform::ui

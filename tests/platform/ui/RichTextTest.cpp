// The rich-text markup: visible text, links, colour runs and escaping.

#include "platform/ui/graphics/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ui::RichText;

// Checks what RichText::Parse makes of a markup string: the visible text without its tags, plus
// the links and colour runs, which are positions in that visible text and not in the markup. The
// tests walk lists of inputs and put the current one into the failure trace. Escape is checked
// through Parse as its inverse: escaping and then parsing must give the text back.
TEST(RichTextTest, ParsesVisibleTextAndLinks) {
    struct Case {
        const char* markup;
        const char* visible;
        std::vector<std::pair<std::string, std::string>> links;  // id, text
    };
    // Quotes round a link's id may be double, single or absent, and a link left open runs to the
    // end. A tag or entity the parser does not know stays visible as written.
    const Case cases[] = {
        {"plain", "plain", {}},
        {"<color=#ff0000>red</color> and <b>bold</b>", "red and bold", {}},
        {"Read <link=\"https://example.org/terms\">the terms</link>.", "Read the terms.",
         {{"https://example.org/terms", "the terms"}}},
        {"<link=a>one</link><link='b'><color=red>two</color></link>", "onetwo", {{"a", "one"}, {"b", "two"}}},
        {"<link=open>to the end", "to the end", {{"open", "to the end"}}},
        {"1 < 2 and <unknown> stays", "1 < 2 and <unknown> stays", {}},
        {"&lt;b&gt; &amp; &copy;", "<b> & &copy;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const RichText::Parsed parsed = RichText::Parse(c.markup);
        EXPECT_EQ(parsed.visible, c.visible);
        ASSERT_EQ(parsed.links.size(), c.links.size());
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(parsed.links[i].id, c.links[i].first);
            EXPECT_EQ(parsed.links[i].text, c.links[i].second);
            // The range is half open: in "onetwo" the links cover 0 to 3 and 3 to 6.
            EXPECT_EQ(parsed.visible.substr(parsed.links[i].first, parsed.links[i].last - parsed.links[i].first),
                      c.links[i].second);
        }
    }
}

TEST(RichTextTest, EscapedTextShowsLiterallyAndAddsNoLinks) {
    // The second text is itself an entity: unless its ampersand is escaped, parsing would show a
    // bare less-than sign.
    for (const char* text : {"<link=\"https://evil.example\">x</link>", "&lt;", "<color=red>a</color> & b", ""}) {
        SCOPED_TRACE(text);
        const RichText::Parsed parsed = RichText::Parse(RichText::Escape(text));
        EXPECT_EQ(parsed.visible, text);
        EXPECT_TRUE(parsed.links.empty());
    }
}

struct ColourRun {
    std::size_t first, last;
    float r, g, b, a;
};

TEST(RichTextTest, ColourTagsGiveRunsOfTheVisibleText) {
    struct Case {
        const char* markup;
        std::vector<ColourRun> runs;
    };
    // Nested colours split the text instead of overlapping: "abcdef" is green for 1 to 2, blue for
    // 2 to 4 and green again for 4 to 5. Eight digits end in the alpha, here 128 of 255.
    const Case cases[] = {
        {"plain", {}},
        {"<color=#ff0000>red</color> rest", {{0, 3, 1, 0, 0, 1}}},
        {"a<color=#00ff0080>b<color=blue>cd</color>e</color>f",
         {{1, 2, 0, 1, 0, 128 / 255.0f}, {2, 4, 0, 0, 1, 1}, {4, 5, 0, 1, 0, 128 / 255.0f}}},
        {"<color=#fff>x</color>", {{0, 1, 1, 1, 1, 1}}},
        {"<color=\"yellow\">open to the end", {{0, 15, 1, 1, 0, 1}}},
        // An unknown colour hides its tag and keeps the colour around it.
        {"<color=red>a<color=#zzzzzz>b</color>c</color>", {{0, 1, 1, 0, 0, 1}, {1, 2, 1, 0, 0, 1}, {2, 3, 1, 0, 0, 1}}},
        {"<color=nope>plain</color>", {}},
        {"</color>stray close", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const RichText::Parsed parsed = RichText::Parse(c.markup);
        ASSERT_EQ(parsed.colors.size(), c.runs.size());
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(parsed.colors[i].first, c.runs[i].first);
            EXPECT_EQ(parsed.colors[i].last, c.runs[i].last);
            EXPECT_NEAR(parsed.colors[i].color.r, c.runs[i].r, 1e-4f);
            EXPECT_NEAR(parsed.colors[i].color.g, c.runs[i].g, 1e-4f);
            EXPECT_NEAR(parsed.colors[i].color.b, c.runs[i].b, 1e-4f);
            EXPECT_NEAR(parsed.colors[i].color.a, c.runs[i].a, 1e-4f);
        }
    }
    // Five digits, or none, give no value rather than a default colour.
    EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
    EXPECT_FALSE(RichText::ParseColor("").has_value());
}

}  // namespace

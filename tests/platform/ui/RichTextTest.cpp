// The rich-text markup: visible text, links and escaping.

#include "platform/ui/graphics/RichText.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::RichText;

TEST(RichTextTest, ParsesVisibleTextAndLinks) {
    struct Case {
        const char* markup;
        const char* visible;
        std::vector<std::pair<std::string, std::string>> links;  // id, text
    };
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
            EXPECT_EQ(parsed.visible.substr(parsed.links[i].first, parsed.links[i].last - parsed.links[i].first),
                      c.links[i].second);
        }
    }
}

TEST(RichTextTest, ColourTagsGiveRunsOfTheInnermostOpenColour) {
    using Runs = std::vector<std::pair<std::size_t, std::string>>;  // first, colour
    struct Case {
        const char* markup;
        Runs runs;
    };
    const Case cases[] = {
        {"plain", {}},
        {"<color=#ff0000>red</color> rest", {{0, "#ff0000"}, {3, ""}}},
        {"a<color=red>b<color=\"#00ff00\">c</color>d</color>e",
         {{1, "red"}, {2, "#00ff00"}, {3, "red"}, {4, ""}}},
        // Tags that open and close on the same character change nothing.
        {"x<color=red></color>y", {}},
        {"<color=red><color=blue>z</color></color>", {{0, "blue"}, {1, ""}}},
        {"</color>stray close", {}},
        {"<color=red>open to the end", {{0, "red"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        Runs runs;
        for (const RichText::ColorRun& run : RichText::Parse(c.markup).colors) runs.emplace_back(run.first, run.color);
        EXPECT_EQ(runs, c.runs);
    }
}

TEST(RichTextTest, EscapedTextShowsLiterallyAndAddsNoLinks) {
    for (const char* text : {"<link=\"https://evil.example\">x</link>", "&lt;", "<color=red>a</color> & b", ""}) {
        SCOPED_TRACE(text);
        const RichText::Parsed parsed = RichText::Parse(RichText::Escape(text));
        EXPECT_EQ(parsed.visible, text);
        EXPECT_TRUE(parsed.links.empty());
    }
}

}  // namespace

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

TEST(RichTextTest, EscapedTextShowsLiterallyAndAddsNoLinks) {
    for (const char* text : {"<link=\"https://evil.example\">x</link>", "&lt;", "<color=red>a</color> & b", ""}) {
        SCOPED_TRACE(text);
        const RichText::Parsed parsed = RichText::Parse(RichText::Escape(text));
        EXPECT_EQ(parsed.visible, text);
        EXPECT_TRUE(parsed.links.empty());
    }
}

}  // namespace

// INI documents: the reading grammar, value conversions, sections and their
// comparers, writing, and file and stream input.

#include "app/config/CaseInsensitiveStringComparer.h"
#include "app/config/IniFile.h"
#include "core/runtime/Exceptions.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using app::IniFile;
using app::IniSection;
using app::IniValue;
using ::testing::ElementsAre;

namespace {

// Builds the document with the default comparer, under which names and keys that differ only in
// case are the same. Tests that need exact case construct their own IniFile instead.
IniFile Parse(std::string_view text) {
    IniFile file;
    file.LoadText(text);
    return file;
}

// "section|key=raw" for every entry, in order; a raw value without text shows as "<none>".
std::vector<std::string> Dump(const IniFile& file) {
    std::vector<std::string> lines;
    for (const auto& [name, section] : file) {
        // A section without entries still gets a line of its own, such as "s|", so a test can tell
        // it from a section that was never created. An entry with an empty key stays distinct
        // because its line has an equals sign, as in "s|=value".
        if (section->Count() == 0) lines.push_back(name + "|");
        for (const auto& [key, value] : *section) lines.push_back(name + "|" + key + "=" + value.Value.value_or("<none>"));
    }
    return lines;
}

TEST(IniFileTest, GoalDefinitionBehindATemporaryHeader) {
    // The definition has no header of its own, and entries before the first section are dropped,
    // so the "[tmp]" line is what makes them readable. The raw Value keeps the blank after
    // "resource=", and GetString trims it.
    const std::string definition = "type=count\nresource= wood\ncount=5";
    const IniFile file = Parse("[tmp]\n" + definition);
    const IniSection* tmp = file.TryGetSection("tmp");
    ASSERT_NE(tmp, nullptr);
    EXPECT_EQ((*tmp)["type"].GetString(), "count");
    EXPECT_EQ((*tmp)["resource"].Value, " wood");
    EXPECT_EQ((*tmp)["resource"].GetString(), "wood");
    EXPECT_EQ((*tmp)["count"].ToInt(), 5);
}

TEST(IniFileTest, ReadingGrammar) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> entries;
    };
    // Each expected list is in Dump's form. A repeated header empties the section but keeps its
    // first spelling: "[Sec] a=1 [SEC] b=2" ends as "Sec|b=2". A header without its closing
    // bracket is skipped as a line, so the entries below it go on into the section already open.
    const Case cases[] = {
        {"blanks around key and value", "[s]\n  key  =  value  \n", {"s|key=  value  "}},
        {"two equals signs", "[s]\na=b=c ; not a comment\n", {"s|a=b=c ; not a comment"}},
        {"equals first is skipped", "[s]\n=value\n", {"s|"}},
        {"blanks then equals: empty key", "[s]\n   =value\n", {"s|=value"}},
        {"semicolon comment", "[s]\n;k=1\n  ; k=2\n", {"s|"}},
        {"hash is no comment", "[s]\n#k=1\n", {"s|#k=1"}},
        {"no equals is skipped", "[s]\njust words\n", {"s|"}},
        {"before the first section", "k=1\n[s]\nj=2\n", {"s|j=2"}},
        {"header without bracket keeps the section", "[a]\nx=1\n[broken\ny=2\n", {"a|x=1", "a|y=2"}},
        {"header name trimmed, tail ignored", "  [  name  ] tail=1\nk=v\n", {"name|k=v"}},
        {"empty section name", "[]\nk=v\n", {"|k=v"}},
        {"repeated header discards", "[Sec]\na=1\n[SEC]\nb=2\n", {"Sec|b=2"}},
        {"repeated key replaces, keeps first spelling", "[s]\nKey=1\nkey=2\n", {"s|Key=2"}},
        {"line endings", "[s]\r\na=1\rb=2\nc=3\r\n\r\nd=4", {"s|a=1", "s|b=2", "s|c=3", "s|d=4"}},
        {"quotes and escapes stay raw", "[s]\nq=\"a\\n\"\n", {"s|q=\"a\\n\""}},
        {"unicode blanks trimmed from keys", "[s]\n\xC2\xA0k\xC2\xA0=v\n", {"s|k=v"}},
    };
    for (const Case& c : cases) {
        IniFile file = Parse(c.text);
        EXPECT_EQ(Dump(file), c.entries) << c.name;
        // Needed for the cases that leave a section empty: by default such a section is not
        // written, and its "s|" line would be missing after the second load. The flag affects
        // writing only, so the document parsed from the saved text does not need it.
        file.SaveEmptySections = true;
        EXPECT_EQ(Dump(Parse(file.GetContents())), c.entries) << c.name << ": load, save, load keeps every entry";
    }
}

TEST(IniFileTest, GetStringStripsOnePairOfQuotesAndBlanks) {
    // The three columns separate GetString's two switches: the first keeps blanks, the second
    // turns off the removal of quotes.
    struct Case {
        std::optional<std::string> raw;
        std::string plain;       // GetString()
        std::string keepBlanks;  // GetString(true)
        std::string noStrip;     // GetString(false, false)
    };
    // Blanks outside a pair of quotes go even when blanks are kept, while those inside stay: the
    // phrase row gives "  a phrase  " for GetString(true). A lone quote is not a pair and remains,
    // and only the outermost two quotes are removed, so "a" b" in quotes loses one at each end.
    const Case cases[] = {
        {"  value  ", "value", "  value  ", "value"},
        {" \"  a phrase  \" ", "a phrase", "  a phrase  ", "\"  a phrase  \""},
        {"\"\"", "", "", "\"\""},
        {"\"", "\"", "\"", "\""},
        {"\"a\" b\"", "a\" b", "a\" b", "\"a\" b\""},
        {std::nullopt, "", "", ""},
    };
    for (const Case& c : cases) {
        IniValue value;
        value.Value = c.raw;
        EXPECT_EQ(value.GetString(), c.plain) << c.raw.value_or("<none>");
        EXPECT_EQ(value.GetString(true), c.keepBlanks) << c.raw.value_or("<none>");
        EXPECT_EQ(value.GetString(false, false), c.noStrip) << c.raw.value_or("<none>");
    }
}

TEST(IniFileTest, Conversions) {
    const IniValue none;
    // In these two lines the fallback is the opposite of the expected result, so text that failed
    // to parse would show up as a wrong answer.
    EXPECT_TRUE(IniValue(" TRUE ").ToBool(false));
    EXPECT_FALSE(IniValue("False").ToBool(true));
    // Neither "yes" nor "1" counts as a boolean, so both give the fallback, just as a value
    // without text does.
    for (const IniValue& v : {IniValue("yes"), IniValue("1"), none}) EXPECT_TRUE(v.ToBool(true));

    EXPECT_EQ(IniValue(" -7 ").ToInt(1), -7);
    EXPECT_EQ(IniValue("+12").ToInt(1), 12);
    // Group separators, fractions and exponents are refused rather than cut short. 2147483648 is
    // one more than the largest 32-bit signed integer, so overflow gives the fallback too instead
    // of wrapping.
    for (const char* text : {"1,000", "1.5", "1e3", "", "2147483648", "--1"}) EXPECT_EQ(IniValue(text).ToInt(99), 99) << text;
    EXPECT_EQ(none.ToInt(99), 99);
    // Starts at 5 so that the zero below proves a failed conversion overwrites its output.
    int integer = 5;
    EXPECT_FALSE(IniValue("x").TryConvertInt(integer));
    EXPECT_EQ(integer, 0);

    EXPECT_DOUBLE_EQ(IniValue("1e3").ToDouble(), 1000);
    EXPECT_DOUBLE_EQ(IniValue(" -2.5 ").ToDouble(), -2.5);
    EXPECT_DOUBLE_EQ(IniValue(".5").ToDouble(), 0.5);
    // A comma is neither a decimal nor a group separator here, whatever the user's culture might
    // say, and hexadecimal is not read.
    for (const char* text : {"1,5", "1 000", "0x10", ""}) EXPECT_DOUBLE_EQ(IniValue(text).ToDouble(-1), -1) << text;
    double real = 0;
    // The two kinds of failure leave different outputs: text that is no number gives NaN, while a
    // value without text gives 0. The second call starts from the NaN of the first, so the zero
    // must have been written by it.
    EXPECT_FALSE(IniValue("abc").TryConvertDouble(real));
    EXPECT_TRUE(std::isnan(real));
    EXPECT_FALSE(none.TryConvertDouble(real));
    EXPECT_EQ(real, 0);
}

TEST(IniFileTest, ValuesBuiltFromPlainValuesHoldTheirInvariantText) {
    EXPECT_EQ(IniValue(5).Value, "5");
    EXPECT_EQ(IniValue(-3L).Value, "-3");
    EXPECT_EQ(IniValue(1.5).Value, "1.5");
    // A float has to be formatted in its own precision. Widened to double first, 0.1f would come
    // out with extra digits, near 0.100000001.
    EXPECT_EQ(IniValue(0.1f).Value, "0.1");
    EXPECT_EQ(IniValue(1e20).Value, "1E+20");
    EXPECT_EQ(IniValue(true).Value, "True");
    EXPECT_EQ(IniValue(false).Value, "False");
    EXPECT_EQ(IniValue(std::string("text")).Value, "text");
    EXPECT_FALSE(IniValue(std::nullopt).Value.has_value());
    // The cast picks the pointer constructor. A null pointer becomes a value without text, which
    // is not the same as an empty text.
    EXPECT_FALSE(IniValue(static_cast<const char*>(nullptr)).Value.has_value());
    // The text written for a double must carry enough digits to read back as the same number.
    EXPECT_DOUBLE_EQ(IniValue(0.1).ToDouble(), 0.1);
}

TEST(IniFileTest, MissingKeysAndSections) {
    IniFile file = Parse("[s]\nk=v\n");
    // A missing key yields a reference to the one shared default value, which the address
    // comparison proves. The key is not added to the section: the contents written further down
    // still hold only k.
    const IniValue& missing = file["s"]["nope"];
    EXPECT_EQ(&missing, &IniValue::Default);
    EXPECT_EQ(missing.GetString(), "");
    EXPECT_EQ(missing.ToInt(4), 4);
    EXPECT_TRUE(missing.ToBool(true));

    // Unlike the index operator used next, TryGetSection reports a missing section with null and
    // adds nothing.
    EXPECT_EQ(file.TryGetSection("new"), nullptr);
    IniSection& created = file["New"];  // reading a missing section adds it
    EXPECT_EQ(created.Count(), 0u);
    EXPECT_EQ(file.Count(), 2u);
    EXPECT_THAT(file.Keys(), ElementsAre("s", "New"));
    // Looking the section up in another case finds the same object, not a second one, and the
    // reference taken earlier still refers to it.
    EXPECT_EQ(&file["NEW"], &created);
    EXPECT_EQ(created.Comparer(), file.StringComparer());

    // The new section is counted and listed among the keys, yet it is left out of the text until
    // SaveEmptySections is set.
    EXPECT_EQ(file.GetContents(), "[s]\nk=v\n\n");
    file.SaveEmptySections = true;
    EXPECT_EQ(file.GetContents(), "[s]\nk=v\n\n[New]\n\n");
}

TEST(IniFileTest, WritesSectionsAndKeysInOrderOfAddition) {
    IniFile file;
    file["b"].Set("z", 1);
    file["b"].Set("a", IniValue());
    // The header is written without the blanks around the name, and the padded spelling still
    // finds the section when it is removed below. The value is written raw, with its blanks and
    // quotes.
    file.Add("  a  ").Set("k", " raw \"quoted\" ");
    file["b"].Set("Z", 2);  // replaces, keeps its place and spelling
    EXPECT_EQ(file.GetContents(), "[b]\nz=2\na=\n\n[a]\nk= raw \"quoted\" \n\n");

    IniFile again = Parse(file.GetContents());
    EXPECT_EQ(again["a"]["k"].Value, " raw \"quoted\" ");
    EXPECT_EQ(again["b"]["a"].Value, "");  // no text is written as an empty value
    // The value without text came back as an empty text, but both are written as "a=", so a second
    // save gives the same document.
    EXPECT_EQ(again.GetContents(), file.GetContents());

    file["b"].Remove("z");
    EXPECT_TRUE(file.Remove("  a  "));
    // Removing a name that is not there is answered with false, not with an exception.
    EXPECT_FALSE(file.Remove("zzz"));
    EXPECT_EQ(file.GetContents(), "[b]\na=\n\n");
    file.Clear();
    EXPECT_EQ(file.Count(), 0u);
}

TEST(IniFileTest, SectionsFollowTheDocumentsComparer) {
    // Case folding covers letters beyond ASCII, for section names and keys alike.
    const IniFile unicode = Parse("[Раздел]\nКЛЮЧ=1\n");
    ASSERT_NE(unicode.TryGetSection("РАЗДЕЛ"), nullptr);
    EXPECT_EQ((*unicode.TryGetSection("раздел"))["ключ"].ToInt(), 1);

    // With the ordinal comparer, spellings that differ in case are separate sections and separate
    // keys, so nothing here is merged or replaced.
    IniFile ordinal(std::make_shared<app::OrdinalStringComparer>());
    ordinal.LoadText("[s]\nA=1\na=2\n[S]\nb=3\n");
    EXPECT_EQ(Dump(ordinal), (std::vector<std::string>{"s|A=1", "s|a=2", "S|b=3"}));

    // A section given with another comparer is stored as a copy with the document's.
    IniSection caseSensitive(std::make_shared<app::OrdinalStringComparer>());
    caseSensitive.Set("Key", "v");
    IniFile file;
    file.Set("x", caseSensitive);
    EXPECT_EQ(file["x"].Comparer(), file.StringComparer());
    EXPECT_EQ(file["x"]["KEY"].GetString(), "v");
    // The section passed to Set keeps its own comparer, so only the copy inside the document finds
    // "KEY".
    EXPECT_EQ(caseSensitive["KEY"].Value, std::nullopt);

    // Keys one comparer keeps apart but the other merges cannot be copied silently.
    caseSensitive.Set("KEY", "w");
    // The source now holds both "Key" and "KEY", which the document's comparer treats as one key.
    // The copy must fail before the section is stored, so no partly filled "y" is left behind.
    EXPECT_THROW(file.Set("y", caseSensitive), core::ArgumentException);
    EXPECT_FALSE(file.ContainsSection("y"));

    app::CaseInsensitiveStringComparer comparer;
    EXPECT_TRUE(comparer.Equals("Straße", "STRAßE"));
    // Strings that compare equal must have equal hashes, or a hashed lookup would miss a key
    // written in another case.
    EXPECT_EQ(comparer.GetHashCode("ÄBC"), comparer.GetHashCode("äbc"));
    EXPECT_FALSE(comparer.Equals("\xFF", "\xFE"));  // non-UTF-8 bytes compare as they are
    EXPECT_FALSE(comparer.Equals("ab", "abc"));
}

TEST(IniFileTest, AddRefusesPresentNames) {
    IniFile file = Parse("[s]\nk=v\n");
    // Add differs from Set in that a name already present is an error, even in another case, and
    // the old value stays. Set would replace it.
    EXPECT_THROW(file.Add("S"), core::ArgumentException);
    EXPECT_THROW(file["s"].Add("K", "w"), core::ArgumentException);
    EXPECT_EQ(file["s"]["k"].Value, "v");
    file.Add("m", std::map<std::string, IniValue>{{"one", 1}, {"two", "2"}});
    EXPECT_EQ(file["m"]["ONE"].ToInt(), 1);
    IniValue value;
    EXPECT_TRUE(file["m"].TryGetValue("two", value));
    EXPECT_EQ(value.Value, "2");
    EXPECT_FALSE(file["m"].TryGetValue("three", value));
}

TEST(IniFileTest, StreamsAreDecodedByTheirByteOrderMark) {
    const std::string utf8 = "[s]\nk=ж\n";
    // Writes the byte order mark and then each 16-bit unit in the chosen order. U+1F600 does not
    // fit in one unit and becomes the pair D83D DE00, which the reader has to join into the four
    // UTF-8 bytes expected below.
    auto utf16 = [](bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (char16_t unit : std::u16string(u"[s]\nk=ж\U0001F600\n")) {
            const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    // The explicit length keeps the two zero bytes, at which a plain literal would end. Without
    // them the mark would be FF FE, the same as for little-endian UTF-16.
    std::string utf32le("\xFF\xFE\x00\x00", 4);
    for (char32_t c : std::u32string(U"[s]\nk=ж\n")) {
        for (int i = 0; i < 4; ++i) utf32le += static_cast<char>((c >> (8 * i)) & 0xFF);
    }
    const std::pair<std::string, std::string> cases[] = {
        {utf8, "ж"},
        {"\xEF\xBB\xBF" + utf8, "ж"},
        {utf16(false), "ж\xF0\x9F\x98\x80"},
        {utf16(true), "ж\xF0\x9F\x98\x80"},
        {utf32le, "ж"},
    };
    for (const auto& [bytes, value] : cases) {
        std::istringstream stream(bytes);
        IniFile file;
        file.Load(stream);
        // The index operator would add a missing section, so it is the value that proves the
        // header was recognised behind the mark. The count then rules out a second section under
        // some other name.
        EXPECT_EQ(file["s"]["k"].Value, value);
        EXPECT_EQ(file.Count(), 1u);
    }
}

TEST(IniFileTest, FilesAndModes) {
    test_support::TempDir folder;
    const auto path = folder.path() / "game.ini";
    IniFile missing;
    // Caught by hand rather than with EXPECT_THROW because the error code is checked as well as
    // the type.
    try {
        missing.Load(path);
        ADD_FAILURE() << "missing file loaded";
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
    EXPECT_THROW(missing.Load(folder.path()), std::filesystem::filesystem_error);
    // Open and Truncate both need an existing file. They must also leave none behind when they
    // fail, since CreateNew below succeeds only while the path is free.
    EXPECT_THROW(Parse("[s]\nk=1\n").Save(path, IniFile::FileMode::Open), std::filesystem::filesystem_error);
    EXPECT_THROW(Parse("[s]\nk=1\n").Save(path, IniFile::FileMode::Truncate), std::filesystem::filesystem_error);

    Parse("[s]\nk=1\n").Save(path, IniFile::FileMode::CreateNew);
    // The refused save must not touch the file: the text loaded after the append still begins with
    // the first section.
    EXPECT_THROW(Parse("[t]\nk=2\n").Save(path, IniFile::FileMode::CreateNew), std::filesystem::filesystem_error);
    // Each written section ends with a blank line, so appended text starts cleanly with its own
    // header.
    Parse("[t]\nk=2\n").Save(path, IniFile::FileMode::Append);
    IniFile loaded;
    loaded.Load(path);
    EXPECT_EQ(loaded.GetContents(), "[s]\nk=1\n\n[t]\nk=2\n\n");

    Parse("[u]\nk=3\n").Save(path);  // Create: replaced
    IniFile replaced;
    replaced.Load(path);
    EXPECT_EQ(replaced.GetContents(), "[u]\nk=3\n\n");
}

}  // namespace

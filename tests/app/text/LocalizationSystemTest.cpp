// The localisation system: lookup and fallback, placeholders, counted forms,
// language selection, the language cheat, its assets and its installer.

#include "app/text/LocalizationAsset.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "app/text/LocalizationSystemInstaller.h"
#include "core/logging/BaseLogHandler.h"
#include "core/runtime/Exceptions.h"
#include "core/logging/LogSystem.h"
#include "devtools/devmode/CheatSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/json/JsonError.h"
#include "platform/signals/SignalBus.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using app::LocalizationAsset;
using app::LocalizationSystem;
using core::ELanguage;
using Params = app::LocalizationSystem::LocalizationAssetParams;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Builds localisation systems from small in-memory tables and checks their lookups, language
// changes, log lines and announcements; later tests read text files and run the installer. Make
// replaces the system under test together with its log, while the bus and the change counter last
// for the whole test. A new system starts on its first asset, and Initialize then selects the
// stored or device language, so both have to be set before that call. Dispose undoes what
// Initialize registered, such as the language cheat.
Params Asset(std::string id, std::vector<std::pair<std::string, std::string>> texts, int size = 30) {
    Params params;
    params.Asset.Id = std::move(id);
    for (auto& [key, value] : texts) {
        params.Asset.Keys.push_back(key);
        params.Asset.Values.push_back(value);
    }
    params.DefaultSize = size;
    return params;
}

// English is the default language; Russian is the first asset, so current
// after construction.
std::vector<Params> RussianAndEnglish() {
    // The tables differ on purpose. apple_genetiv exists only in Russian, while apple_plural and
    // only.en exist only in English, so they show the fallback. "empty" has a text in English that
    // must not replace the empty Russian one. The sizes 28 and 32 tell which asset is current.
    return {Asset("ru", {{"greeting", "Привет"}, {"apple_genetiv", "яблока"}, {"empty", ""}, {"score", "{0} из {1}"}}, 28),
            Asset("en", {{"greeting", "Hello"}, {"only.en", "English only"}, {"apple_plural", "apples"},
                         {"empty", "not empty"}, {"score", "{0} of {1}"}}, 32)};
}

class LocalizationSystemTest : public test_support::HostFixture {
protected:
    LocalizationSystemTest() {
        bus.DeclareSignal<app::LocalizationChangedSignal>();
        // Counts announcements only; the tests read the language from the system itself.
        changed = bus.Subscribe<app::LocalizationChangedSignal>([this] { ++changes; });
    }
    ~LocalizationSystemTest() override {
        // Users go before what they use: the system was given a pointer to logSystem, and
        // logSystem was given logHandler.
        system.reset();
        logSystem.reset();
        logHandler.reset();
    }
    // A system with a log (QA build: every level passes), a bus and,
    // optionally, a cheat registry.
    LocalizationSystem& Make(std::vector<Params> assets, ELanguage defaultLanguage = ELanguage::EN,
                             devtools::ICheatSystem* cheats = nullptr, save::ISaveManager* saves = nullptr) {
        // Make may be called several times in one test. The old objects are torn down from user to
        // used, and a reference returned by an earlier call is dead from here on.
        system.reset();
        logSystem.reset();
        logHandler.reset();
        logHandler.emplace();
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, *logHandler);
        // Drops what setting up the log may have written, so the tests can compare the complete
        // list of lines with what the system itself logs.
        log.Clear();
        return system.emplace(defaultLanguage, assets, bus, &*logSystem, cheats, saves);
    }

    app_test::RecordedLog log;
    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken changed;
    int changes = 0;
    // Optionals let Make build these three in place, in dependency order, and replace them within
    // one test.
    std::optional<core::BaseLogHandler> logHandler;
    std::optional<core::LogSystem> logSystem;
    std::optional<LocalizationSystem> system;
};

TEST_F(LocalizationSystemTest, LooksUpTheCurrentThenTheDefaultLanguageThenGivesTheKey) {
    LocalizationSystem& loc = Make(RussianAndEnglish());
    EXPECT_EQ(loc.CurrentLocalization(), ELanguage::RU);
    EXPECT_EQ(loc._("greeting"), "Привет");
    EXPECT_EQ(loc._("empty"), "");  // an empty text is a text
    EXPECT_THAT(log.Lines(), IsEmpty());

    EXPECT_EQ(loc._("only.en"), "English only");
    // KeyExists looks at the current language only, so it says no for a key that the lookup above
    // still resolves through the default language.
    EXPECT_FALSE(loc.KeyExists("only.en"));
    EXPECT_TRUE(loc.KeyExists("greeting"));

    EXPECT_EQ(loc._("ui.nowhere"), "ui.nowhere");
    // Exactly one line in total: the fallback to English for only.en was silent, and only a key
    // found in neither language is logged.
    EXPECT_THAT(log.Lines(), ElementsAre("Log: [Trivial] [LocalizationSystem] Key: ui.nowhere no found in localization"));

    const core::ILocalizationSystem& shared = loc;  // as the shared helpers see it
    EXPECT_EQ(shared._("greeting"), "Привет");
}

TEST_F(LocalizationSystemTest, PlaceholdersAreReplacedInTurn) {
    LocalizationSystem& loc = Make({Asset("en", {{"score", "{0} of {1}"}, {"twice", "{0}+{0}"}, {"chain", "{0}/{1}"}})});
    EXPECT_EQ(loc._("score", {"3", "5"}), "3 of 5");
    // A placeholder without an argument stays in the text as written, and surplus arguments, as in
    // the next case, are ignored.
    EXPECT_EQ(loc._("score", {"3"}), "3 of {1}");
    EXPECT_EQ(loc._("score", {"3", "5", "7"}), "3 of 5");
    EXPECT_EQ(loc._("twice", {"x"}), "x+x");
    // "{0}/{1}" becomes "{1}/{1}" after the first argument, and the second one then replaces both.
    // An argument that itself contains a placeholder can therefore be rewritten by a later
    // argument.
    EXPECT_EQ(loc._("chain", {"{1}", "b"}), "b/b");  // each replacement works on the previous result
    // A missing key stands in for its text before the arguments are applied, so its placeholders
    // are filled too.
    EXPECT_EQ(loc._("missing {0}", {"z"}), "missing z");
}

TEST_F(LocalizationSystemTest, CountedForms) {
    struct Case {
        int number;
        const char* key;
    };
    // The last digit decides: 1 keeps the bare key, 2 to 4 take _genetiv and the rest take
    // _plural. Endings such as 11, 12 and 14 are exceptions and take _plural: 111 is plural
    // although 101 is not. The sign counts as well: 21 keeps the bare key, but -21 is plural.
    const Case cases[] = {
        {1, "k"},          {21, "k"},         {101, "k"},        {1001, "k"},
        {2, "k_genetiv"},  {3, "k_genetiv"},  {4, "k_genetiv"},  {22, "k_genetiv"}, {104, "k_genetiv"},
        {0, "k_plural"},   {5, "k_plural"},   {11, "k_plural"},  {12, "k_plural"},  {14, "k_plural"},
        {19, "k_plural"},  {111, "k_plural"}, {25, "k_plural"},  {-1, "k_plural"},  {-2, "k_plural"},
        {-21, "k_plural"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizationSystem::GetDeclension(c.number, "k"), c.key) << c.number;

    LocalizationSystem& loc = Make(RussianAndEnglish());
    // 3 asks for apple_genetiv, which the current Russian table holds.
    EXPECT_EQ(loc._(3, "apple"), "яблока");
    EXPECT_EQ(loc._(5, "apple"), "apples");  // the form falls back to the default language
    EXPECT_EQ(loc._(1, "apple"), "apple");   // and then to the form's key
    // 12 asks for pear_plural, which neither table holds, so the caller sees the key with its
    // suffix and not "pear".
    EXPECT_EQ(loc._(12, "pear"), "pear_plural");
}

TEST_F(LocalizationSystemTest, SelectingALanguageWithATableLogsAndAnnouncesIt) {
    LocalizationSystem& loc = Make(RussianAndEnglish());
    // Asking for a language without a table is not an error: the current language stays, and
    // neither a log line nor a signal follows.
    loc.SelectAsset(ELanguage::FR);  // no table: nothing at all
    EXPECT_EQ(loc.CurrentLocalization(), ELanguage::RU);
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(log.Lines(), IsEmpty());

    loc.SelectAsset(ELanguage::EN);
    EXPECT_EQ(loc.CurrentLocalization(), ELanguage::EN);
    EXPECT_EQ(loc._("greeting"), "Hello");
    EXPECT_EQ(loc.GetFontSize(), 32);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(log.Lines(), ElementsAre("Log: [Info] [LocalizationSystem] Selected localization: EN"));

    // English is the second of two assets, so the next one is the first again.
    loc.SelectNextAsset();  // wraps to the first asset
    EXPECT_EQ(loc.CurrentLocalization(), ELanguage::RU);
    EXPECT_EQ(loc.GetFontSize(), 28);
    loc.SelectNextAsset();
    EXPECT_EQ(loc.CurrentLocalization(), ELanguage::EN);
    // One announcement from SelectAsset and one from each of the two SelectNextAsset calls.
    EXPECT_EQ(changes, 3);
    // Selecting a language moves the current one only; the fallback language stays as constructed.
    EXPECT_EQ(loc.GetDefaultAssetId(), ELanguage::EN);
}

TEST_F(LocalizationSystemTest, InitializeSelectsTheDeviceLanguage) {
    struct Case {
        const char* systemLanguage;
        ELanguage defaultLanguage;
        ELanguage expected;
    };
    // Only Russian and English have tables. In the fourth row Polish is unknown, so German is
    // tried as the default; it has no table either, and Russian, current since construction,
    // remains.
    const Case cases[] = {
        {"English", ELanguage::EN, ELanguage::EN},
        {"Russian", ELanguage::EN, ELanguage::RU},
        {"Polish", ELanguage::EN, ELanguage::EN},  // unknown: the default language
        {"Polish", ELanguage::DE, ELanguage::RU},  // ... which has no table: the first asset stays
        {"German", ELanguage::EN, ELanguage::RU},  // a known language without a table
    };
    for (const Case& c : cases) {
        // Has to be set before Initialize, which reads the device language.
        host().Application().systemLanguage = c.systemLanguage;
        LocalizationSystem& loc = Make(RussianAndEnglish(), c.defaultLanguage);
        loc.Initialize();
        EXPECT_EQ(loc.CurrentLocalization(), c.expected) << c.systemLanguage;
        // Ends this system's initialised phase before the next pass replaces it in Make.
        loc.Dispose();
    }

    LocalizationSystem& loc = Make(RussianAndEnglish());
    // The mapping does not depend on the tables: French gives FR although no French texts are
    // loaded. The three Chinese names share one language, and Dutch, which is not known, gives the
    // default language.
    const std::pair<const char*, ELanguage> names[] = {
        {"Russian", ELanguage::RU},   {"English", ELanguage::EN},          {"French", ELanguage::FR},
        {"German", ELanguage::DE},    {"Spanish", ELanguage::ES},          {"Portuguese", ELanguage::PTBR},
        {"Korean", ELanguage::KO},    {"Japanese", ELanguage::JA},         {"Italian", ELanguage::IT},
        {"Chinese", ELanguage::ZHS},  {"ChineseSimplified", ELanguage::ZHS}, {"ChineseTraditional", ELanguage::ZHS},
        {"Dutch", ELanguage::EN},
    };
    for (const auto& [name, language] : names) EXPECT_EQ(loc.FromSystemLanguage(name), language) << name;
}

TEST_F(LocalizationSystemTest, InitializeTakesTheStoredLanguageOverTheDevicesWhenItHasTexts) {
    struct Case {
        const char* label;
        std::optional<std::string> stored;  // none: the key is absent
        bool noProfile;
        ELanguage expected;
    };
    // The device speaks English; Russian and English have texts.
    const Case cases[] = {
        {"stored Russian", "ru", false, ELanguage::RU},
        {"stored English", "en", false, ELanguage::EN},
        {"nothing stored", std::nullopt, false, ELanguage::EN},
        {"empty code", "", false, ELanguage::EN},
        {"unknown code", "klingon", false, ELanguage::EN},
        {"code in another case", "RU", false, ELanguage::EN},
        {"a language without texts", "de", false, ELanguage::EN},
        {"no active profile", "ru", true, ELanguage::EN},
    };
    // The system starts on Russian, so an English result can only come from Initialize, and with
    // an English device a Russian one can only come from the stored code.
    host().Application().systemLanguage = "English";
    for (const Case& c : cases) {
        // A fresh profile for each row, so that no stored code carries over to the next.
        test_support::ProfileSaveManager saves;
        // Rows without a stored code leave the key absent instead of writing an empty text.
        if (c.stored) saves.profile.SetLocalizationAssetId(*c.stored);
        saves.noActiveStorage = c.noProfile;
        LocalizationSystem& loc = Make(RussianAndEnglish(), ELanguage::EN, nullptr, &saves);
        loc.Initialize();
        EXPECT_EQ(loc.CurrentLocalization(), c.expected) << c.label;
        // Holds for "stored Russian" too, where Russian is already current: selecting the current
        // language again still announces it.
        EXPECT_EQ(changes, 1) << c.label << ": one selection, announced";
        EXPECT_TRUE(saves.saves.empty()) << c.label << ": the start writes nothing";
        // A code that cannot be used is passed over but stays in the profile. "absent" is the
        // getter's fallback, so the row with nothing stored also proves that no key was created.
        EXPECT_EQ(saves.profile.GetLocalizationAssetId("absent"), c.stored.value_or("absent")) << c.label;
        // Runs while this row's save manager still exists; it is destroyed at the end of the pass.
        loc.Dispose();
        changes = 0;
    }
}

TEST_F(LocalizationSystemTest, TheBootInstanceLooksUpTheSameWaySilently) {
    // Built without a bus, log, cheats or saves, so selection and lookup have to work with all of
    // them missing.
    LocalizationSystem boot(ELanguage::EN, RussianAndEnglish());
    host().Application().systemLanguage = "English";
    boot.Initialize();
    EXPECT_EQ(boot.CurrentLocalization(), ELanguage::EN);
    EXPECT_EQ(boot._("greeting"), "Hello");
    EXPECT_EQ(boot._("ui.nowhere"), "ui.nowhere");
    boot.Dispose();
    // The selection in Initialize reaches no subscriber, although the same step announces itself
    // in a system that has a bus.
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(LocalizationSystemTest, RefusesBrokenAssetData) {
    // Codes are matched by case: "EN" is refused where "en" is accepted.
    EXPECT_THROW(LocalizationSystem(ELanguage::EN, {Asset("EN", {})}), core::ArgumentException);
    // A try block instead of EXPECT_THROW, because the message has to name the offending code.
    try {
        LocalizationSystem(ELanguage::EN, {Asset("english", {})});
        ADD_FAILURE() << "unknown code accepted";
    } catch (const core::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "[StringExtensions] Unknown language english");
    }
    // An id may occur once among the assets, and a key once within an asset, as the next check
    // shows.
    EXPECT_THROW(LocalizationSystem(ELanguage::EN, {Asset("en", {}), Asset("en", {})}), core::ArgumentException);
    EXPECT_THROW(LocalizationSystem(ELanguage::EN, {Asset("en", {{"a", "1"}, {"a", "2"}})}), core::ArgumentException);

    Params uneven = Asset("en", {{"a", "1"}, {"b", "2"}});
    // Three keys now face two texts: "a" and "b" are paired, while "c" is dropped without an
    // exception.
    uneven.Asset.Keys.push_back("c");  // no text for it: pairing stops at the shorter array
    LocalizationSystem loc(ELanguage::EN, {uneven});
    EXPECT_TRUE(loc.KeyExists("b"));
    EXPECT_FALSE(loc.KeyExists("c"));

    // With no assets at all the system still works: Russian is reported although the default is
    // English, each lookup gives its key, and the font size is 0.
    LocalizationSystem none(ELanguage::EN, {});
    EXPECT_EQ(none.CurrentLocalization(), ELanguage::RU);
    EXPECT_EQ(none._("a"), "a");
    EXPECT_EQ(none.GetFontSize(), 0);
}

TEST_F(LocalizationSystemTest, RegistersTheLanguageCheatWhileInitialised) {
    // The cheat system is given this bus, so its own signal has to be declared there as well.
    bus.DeclareSignal<devtools::CheatUpdatedSignal>();
    devtools::CheatSystem cheats(nullptr, &bus);
    LocalizationSystem& loc = Make(RussianAndEnglish(), ELanguage::EN, &cheats);
    host().Application().systemLanguage = "English";
    loc.Initialize();

    // A copy of the list, so the cheat used below does not depend on the registry's storage.
    const std::vector<devtools::Cheat> registered = cheats.GetCheats();
    ASSERT_EQ(registered.size(), 1u);
    const devtools::Cheat& cheat = registered.front();
    EXPECT_EQ(cheat.Id, "language_switch");
    EXPECT_EQ(cheat.LocalKitId, "ui.windows.dev_menu.cheat.language");
    EXPECT_TRUE(cheat.Switchable);
    std::vector<ELanguage> arguments;
    for (const std::any& argument : cheat.Arguments) arguments.push_back(std::any_cast<ELanguage>(argument));
    // All ten languages are offered, including those without a table; choosing one of these
    // changes nothing, as SelectAsset ignores it.
    EXPECT_THAT(arguments, ElementsAre(ELanguage::RU, ELanguage::EN, ELanguage::FR, ELanguage::DE, ELanguage::ES,
                                       ELanguage::PTBR, ELanguage::KO, ELanguage::JA, ELanguage::IT, ELanguage::ZHS));
    ASSERT_EQ(cheat.Actions.size(), 1u);
    // Initialize has selected English, so running the action with the first argument, Russian,
    // makes a visible change.
    cheat.Actions[0](cheat.Arguments[0]);
    EXPECT_EQ(loc.CurrentLocalization(), ELanguage::RU);

    // Has to come while cheats is alive: the registry is a local of this test, whereas the system
    // belongs to the fixture and outlives it.
    loc.Dispose();
    EXPECT_THAT(cheats.GetCheats(), IsEmpty());
}

class LocalizationAssetTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto file = folder.path() / name;
        // The unnamed stream is closed at the end of this statement, so the file is complete when
        // its path is returned. Binary mode keeps the bytes as given on each platform.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    test_support::TempDir folder;
};

TEST_F(LocalizationAssetTest, ReadsAFlatObjectInFileOrder) {
    const LocalizationAsset asset =
        LocalizationAsset::LoadFile(Write("ru.json", R"({"z.last": "Я", "a.first": "", "m": "{0} шт."})"));
    // The id is the file name without its extension; the content does not state the language.
    EXPECT_EQ(asset.Id, "ru");
    // The order of the file, not the alphabet: "z.last" stays in front of "a.first". Keys and
    // Values run in parallel by index.
    EXPECT_THAT(asset.Keys, ElementsAre("z.last", "a.first", "m"));
    EXPECT_THAT(asset.Values, ElementsAre("Я", "", "{0} шт."));
}

TEST_F(LocalizationAssetTest, RefusesBadFilesNamingThem) {
    struct Case {
        const char* text;
        const char* detail;
    };
    // A repeated key is refused while reading, so it cannot silently replace the earlier text; a
    // number is refused instead of being turned into text.
    const Case cases[] = {
        {R"({"a": "1", "a": "2"})", "key \"a\" appears twice"},
        {R"({"a": 1})", "field \"a\": expected text"},
        {R"(["a"])", "expected an object"},
        {R"({"a": )", "JSON parse error"},
    };
    for (const Case& c : cases) {
        // Each pass overwrites the same en.json, because opening the stream truncates it.
        const auto file = Write("en.json", c.text);
        try {
            LocalizationAsset::LoadFile(file);
            ADD_FAILURE() << c.text;
        } catch (const platform::json::JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr("en.json")) << c.text;
            EXPECT_THAT(error.what(), HasSubstr(c.detail)) << c.text;
        }
    }
    // A missing file raises the same exception type as a malformed one, so callers need one
    // handler for both.
    EXPECT_THROW(LocalizationAsset::LoadFile(folder.path() / "fr.json"), platform::json::JsonError);
}

class LocalizationSystemInstallerTest : public test_support::HostFixture {};

TEST_F(LocalizationSystemInstallerTest, BindsTheSystemWithTheShippedTexts) {
    // Set before Install, because the installer already needs the device language to decide which
    // text file it cannot do without.
    host().Application().systemLanguage = "Russian";
    platform::di::DiContainer container;
    container.Install<app::LocalizationSystemInstaller>();
    int changes = 0;
    // Subscribed between Install and Build: Build runs Initialize, and a later subscription would
    // miss its single announcement.
    auto token = container.Bus().Subscribe<app::LocalizationChangedSignal>([&] { ++changes; });
    container.Build();

    auto& loc = container.Resolve<LocalizationSystem>();
    // The interface and the concrete type resolve to one object, so a language change made through
    // one is seen through the other.
    EXPECT_EQ(&container.Resolve<core::ILocalizationSystem>(), &loc);
    EXPECT_EQ(loc.CurrentLocalization(), ELanguage::RU);  // chosen by Initialize
    EXPECT_EQ(changes, 1);
    // The Russian text is in Cyrillic letters and the English one below in Latin; they look alike
    // but do not compare equal.
    EXPECT_EQ(loc._("ui.common.ok"), "ОК");
    loc.SelectAsset(ELanguage::EN);
    EXPECT_EQ(loc._("ui.common.ok"), "OK");
    EXPECT_EQ(loc._("ui.window.loadinglevel.loading"), "Loading...");
}

TEST_F(LocalizationSystemInstallerTest, ShippedLanguagesHoldTheSameKeys) {
    const auto texts = test_support::ContentDir() / "texts";
    const LocalizationAsset en = LocalizationAsset::LoadFile(texts / "en.json");
    const LocalizationAsset ru = LocalizationAsset::LoadFile(texts / "ru.json");
    // Compares the order too: the two files have to list their keys in the same sequence, not
    // merely hold the same set.
    EXPECT_EQ(en.Keys, ru.Keys);
    // Equal key lists would also pass if both files lacked a key, so these are looked up by name.
    for (const char* key : {"ui.common.ok", "ui.common.yes", "ui.common.no", "ui.common.error", "ui.window.exit.header",
                            "ui.window.exit.description", "ui.window.inbox_message.update.title",
                            "ui.window.inbox_message.update.body", "ui.window.inbox_message.update.signature",
                            "ui.window.loadinglevel.loading", "ui.windows.dev_menu.cheat.language"}) {
        EXPECT_NE(std::find(en.Keys.begin(), en.Keys.end(), key), en.Keys.end()) << key;
    }
}

TEST_F(LocalizationSystemInstallerTest, RefusesAssetNamesThatAreNoPlainFileNames) {
    // Names with a directory part or a parent reference are refused during Install, so an asset
    // name cannot lead outside the texts folder.
    for (const char* name : {"../settings/ProjectContext", "texts/en", "", ".."}) {
        app::LocalizationSystemSettings settings;
        settings.LocalizationAssets.push_back({name, 30, {}});
        platform::di::DiContainer container;
        EXPECT_THROW(container.Install<app::LocalizationSystemInstaller>(settings), platform::di::DiException) << name;
    }
}

// An unreadable text file stops the install only when it is the language the
// device selects; another language is logged, naming the file, and left out.
TEST_F(LocalizationSystemInstallerTest, AnUnreadableTextFileFailsOnlyForTheSelectedLanguage) {
    app::LocalizationSystemSettings settings;
    settings.DefaultLanguage = ELanguage::EN;
    // English has a shipped file and French has none, so the two halves of the test differ only in
    // the device language.
    settings.LocalizationAssets = {{"en", 36, {}}, {"fr", 30, {}}};

    host().Application().systemLanguage = "French";
    platform::di::DiContainer selected;
    try {
        // Throws already here, before Build, and the message names the file of the selected
        // language.
        selected.Install<app::LocalizationSystemInstaller>(settings);
        ADD_FAILURE() << "missing text file of the selected language accepted";
    } catch (const platform::di::DiException& error) {
        EXPECT_THAT(error.what(), HasSubstr("fr.json"));
    }

    host().Application().systemLanguage = "English";
    // Created before Install so that a line logged while the text files are read is caught as
    // well.
    app_test::RecordedLog log;
    platform::di::DiContainer other;
    other.Install<app::LocalizationSystemInstaller>(settings);
    other.Build();
    auto& loc = other.Resolve<LocalizationSystem>();
    // French was left out, so it has no table and this call leaves English in place.
    loc.SelectAsset(ELanguage::FR);
    EXPECT_EQ(loc.CurrentLocalization(), ELanguage::EN);
    EXPECT_EQ(loc._("ui.common.ok"), "OK");
    const auto& lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Error: [Error] [LocalizationSystem]") && line.find("fr.json") != std::string::npos;
    })) << ::testing::PrintToString(lines);
}

}  // namespace

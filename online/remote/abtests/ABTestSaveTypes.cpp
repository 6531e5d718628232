/*
 * Connects saved tests to their classes in two layers. The record macros say which fields of a
 * class are written and read, and the three Types tables pair a kind's saved name with the class
 * built for it. A derived kind that adds no data shares its base's record, so the saved name alone
 * tells it apart on loading. A new kind needs an entry in the table of its interface, and a record
 * of its own if it adds fields.
 */
#include "online/remote/abtests/ABTestSaveTypes.h"

#include "online/remote/abtests/OptionListTests.h"
#include "online/remote/abtests/TwoOptionTests.h"
#include "platform/json/Json.h"
#include "save/codecs/FieldJson.h"

namespace online {

// The kinds without fields of their own are written and read through their
// base's record.
PLATFORM_JSON_RECORD_WITH_DEFAULT(ABTestGeneric, Chance, DisabledOption, DistributionId, Enabled, EnabledOption, Id,
                                  AllowOldUsers)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ABTestForConcreteGroup, Chance, DisabledOption, DistributionId, Enabled,
                                  EnabledOption, Id, AllowOldUsers, EnabledGroups, DisabledGroups)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ABTestForCountry, Chance, DisabledOption, DistributionId, Enabled, EnabledOption, Id,
                                  AllowOldUsers, EnabledCountries)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ABCTestGeneric, Options, Chances, SelectedOption, DistributionId, Id, AllowOldUsers)
PLATFORM_JSON_RECORD_WITH_DEFAULT(MultipleTestGeneric, EnableForOldUsers, DistributionId, Id, Options, SelectedOption,
                                  Chances, Version)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ABCDETestMoreAds, EnableForOldUsers, DistributionId, Id, Options, SelectedOption,
                                  Chances, Version, DisabledCountries)

}  // namespace online

// The quoted names are what profiles hold, so they must stay as they are even if a class is
// renamed. ABTestLevelGroup, ABTestLevel4Length and ABTestEconomy save the same fields and toggle
// alike, yet each needs its entry, since a list naming a kind without one cannot be read.
std::span<const save::PolymorphicType<online::IABTest>> save::PolymorphicTypes<online::IABTest>::Types() {
    using online::IABTest;
    // Static because the returned span only points at the array and owns nothing; a plain local
    // array would be gone before the caller read it.
    static const save::PolymorphicType<IABTest> types[] = {
        save::MakePolymorphicType<IABTest, online::ABTestGeneric>("ABTestGeneric"),
        save::MakePolymorphicType<IABTest, online::ABTestLevelGroup>("ABTestLevelGroup"),
        save::MakePolymorphicType<IABTest, online::ABTestLevel4Length>("ABTestLevel4Length"),
        save::MakePolymorphicType<IABTest, online::ABTestEconomy>("ABTestEconomy"),
        save::MakePolymorphicType<IABTest, online::ABTestReturnHome>("ABTestReturnHome"),
        save::MakePolymorphicType<IABTest, online::ABTestMulticlick>("ABTestMulticlick"),
        save::MakePolymorphicType<IABTest, online::ABTestHintTutorial>("ABTestHintTutorial"),
        save::MakePolymorphicType<IABTest, online::ABTestStars>("ABTestStars"),
        save::MakePolymorphicType<IABTest, online::ABTestEvent>("ABTestEvent"),
        save::MakePolymorphicType<IABTest, online::ABTestNewCDN>("ABTestNewCDN"),
        save::MakePolymorphicType<IABTest, online::ABTestDoubleTripleAd>("ABTestDoubleTripleAd"),
        save::MakePolymorphicType<IABTest, online::ABTestFPS>("ABTestFPS"),
        save::MakePolymorphicType<IABTest, online::ABTestTutorials>("ABTestTutorials"),
        save::MakePolymorphicType<IABTest, online::ABTestForConcreteGroup>("ABTestForConcreteGroup"),
        save::MakePolymorphicType<IABTest, online::ABTestForCountry>("ABTestForCountry"),
    };
    return types;
}

// Both kinds save the fields of ABCTestGeneric. The name decides whether a later Toggle also
// writes the level group to the profile, as ABCTestLevelGroup does.
std::span<const save::PolymorphicType<online::IABCTest>> save::PolymorphicTypes<online::IABCTest>::Types() {
    using online::IABCTest;
    static const save::PolymorphicType<IABCTest> types[] = {
        save::MakePolymorphicType<IABCTest, online::ABCTestGeneric>("ABCTestGeneric"),
        save::MakePolymorphicType<IABCTest, online::ABCTestLevelGroup>("ABCTestLevelGroup"),
    };
    return types;
}

// ABCDETestMoreAds has its own record because it adds DisabledCountries; the other derived kinds
// use that of MultipleTestGeneric. StartHandler is in neither record, so a test is read back
// without one.
std::span<const save::PolymorphicType<online::IMultipleTest>> save::PolymorphicTypes<online::IMultipleTest>::Types() {
    using online::IMultipleTest;
    static const save::PolymorphicType<IMultipleTest> types[] = {
        save::MakePolymorphicType<IMultipleTest, online::MultipleTestGeneric>("MultipleTestGeneric"),
        save::MakePolymorphicType<IMultipleTest, online::ABCDETestLevelGroup>("ABCDETestLevelGroup"),
        save::MakePolymorphicType<IMultipleTest, online::ABCDETestEconomy>("ABCDETestEconomy"),
        save::MakePolymorphicType<IMultipleTest, online::ABCDTestExtraTime>("ABCDTestExtraTime"),
        save::MakePolymorphicType<IMultipleTest, online::ABCDETestMoreAds>("ABCDETestMoreAds"),
    };
    return types;
}

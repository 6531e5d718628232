// Designer fields described once: read from documents through the loader,
// written back, described for tools, and refused loudly when misspelt.

#include "EngineTestSupport.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace platform::engine;
using engine_test::EngineTest;
using ::testing::HasSubstr;

namespace fields_test {

// The gaps between the values matter: 1 and 4 lie inside the range but name no member, so the
// tests can check that such numbers are refused.
enum class EMood : std::uint8_t { Calm = 0, Angry = 3, Sleepy = 7 };

struct Cost {
    EMood Mood = EMood::Calm;
    int Count = 0;
};
// Plain records describe themselves through a free function, while components override a member.
// It stands in the record's own namespace, where argument-dependent lookup finds it for a Cost
// argument.
void DescribeFields(FieldVisitor& fields, Cost& cost) {
    fields.Field("Mood", cost.Mood);
    fields.Field("Count", cost.Count);
}

// Nests a list of records in a record, which gives error paths such as "Settings.Costs[1].Mod"
// something to run through.
struct Balance {
    std::vector<Cost> Costs;
    float Time = 1.0f;
};
void DescribeFields(FieldVisitor& fields, Balance& balance) {
    fields.Field("Costs", balance.Costs);
    fields.Field("Time", balance.Time);
}

// Has no fields of its own; it exists so that reference fields have a component type to look for.
class Target : public Behaviour {};

// Holds one member for each kind of field under test. Adding one also means extending
// DescribeFields, the round-trip document and the count of 20 in the description test.
class Everything : public Behaviour {
public:
    bool Flag = false;
    int Count = 2;
    std::uint8_t Small = 0;
    float Speed = 1.5f;
    std::string Label = "none";
    Vector2 Offset;
    Vector3 Position;
    Color Tint = Color::white();
    EMood Mood = EMood::Calm;
    Balance Settings;
    // Null stands for a record that the document leaves out, and descriptions report the type as
    // nullable.
    std::shared_ptr<const Balance> Optional;
    std::vector<std::string> Names;
    std::array<int, 2> Pair{1, 2};
    std::optional<Template> Effect;
    // This and the next four members refer to other things in the scene. Documents write them as
    // paths such as "Targets/A", whatever the C++ type is.
    SceneObject* Object = nullptr;
    ObjectRef<SceneObject> Weak;
    Transform* Anchor = nullptr;
    Target* One = nullptr;
    std::vector<Target*> Many;
    int Percent = 50;

    // The single description behind reading, writing back and describing. The names given here are
    // the keys in the documents, so renaming one breaks existing content.
    void DescribeFields(FieldVisitor& fields) override {
        fields.Field("Flag", Flag);
        fields.Field("Count", Count);
        fields.Field("Small", Small);
        fields.Field("Speed", Speed);
        fields.Field("Label", Label);
        fields.Field("Offset", Offset);
        fields.Field("Position", Position);
        fields.Field("Tint", Tint);
        fields.Field("Mood", Mood);
        fields.Field("Settings", Settings);
        fields.Field("Optional", Optional);
        fields.Field("Names", Names);
        fields.Field("Pair", Pair);
        fields.Field("Effect", Effect);
        fields.Field("Object", Object);
        fields.Field("Weak", Weak);
        fields.Field("Anchor", Anchor);
        fields.Field("One", One);
        fields.Field("Many", Many);
        // Both ends of the range belong to it: 100 is read and 101 is refused.
        fields.Field("Percent", Percent, FieldRange{0, 100});
    }
};

// A set of members, one bit each.
enum class EFlavor : std::int32_t { Sweet = 1, Sour = 2, Salty = 4, Bitter = 8 };

// Puts an enumeration that can be combined beside a plain one. Liked has to be described first,
// because a test below picks the two descriptions by index.
class Palate : public Behaviour {
public:
    EFlavor Liked = EFlavor::Sweet;
    EMood Mood = EMood::Calm;
    void DescribeFields(FieldVisitor& fields) override {
        fields.Field("Liked", Liked);
        fields.Field("Mood", Mood);
    }
};

// Describes the same name twice on purpose, so that a test can see DescribeComponentFields throw
// std::logic_error.
class Twice : public Component {
public:
    int A = 0;
    void DescribeFields(FieldVisitor& fields) override {
        fields.Field("A", A);
        fields.Field("A", A);
    }
};

}  // namespace fields_test

// Ties names to numbers for an enumeration. With this table, "Angry" and 3 read as the same
// member, and writing gives back the name.
template <>
struct platform::engine::FieldEnum<fields_test::EMood> {
    static constexpr FieldEnumMember kMembers[] = {{"Calm", 0}, {"Angry", 3}, {"Sleepy", 7}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

template <>
struct platform::engine::FieldEnum<fields_test::EFlavor> {
    static constexpr FieldEnumMember kMembers[] = {{"Sweet", 1}, {"Sour", 2}, {"Salty", 4}, {"Bitter", 8}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
    // Allows lists and sums of members. With it 11 reads as Sweet, Sour and Bitter (1 + 2 + 8); an
    // enumeration without it takes a single member.
    static constexpr bool Flags = true;
};

namespace {

using fields_test::Everything;
using fields_test::Target;

class FieldVisitorTest : public EngineTest {
protected:
    // Builds the content folder that the tests load from. The component types must be registered
    // before a load, because documents refer to them by these names, and "Puff" has to exist for
    // the Effect field to name it.
    FieldVisitorTest() {
        host().Components().Register<Everything>("Everything");
        host().Components().Register<Target>("Target");
        host().Application().streamingAssetsPath = dataPath() / "content";
        std::filesystem::create_directories(dataPath() / "content" / "scenes");
        std::filesystem::create_directories(dataPath() / "content" / "prefabs");
        std::ofstream(dataPath() / "content" / "prefabs" / "Puff.json") << R"({"objects": [{"name": "Puff"}]})";
    }

    // A scene "fields": an object "Holder" with an Everything of `fields`, and
    // targets "Targets/A" and "Targets/B/C" (each with a Target).
    void WriteScene(const std::string& fields) {
        // The fields are spliced in behind the type, so they come without outer braces, and an
        // empty string adds no comma. The temporary stream closes at the end of the statement, so
        // the file is complete before a load reads it.
        std::ofstream(dataPath() / "content" / "scenes" / "fields.json") << R"({"objects": [
            {"name": "Holder", "components": [{"type": "Everything")" +
                                                                               (fields.empty() ? "" : ", " + fields) +
                                                                               R"(}]},
            {"name": "Targets", "children": [
                {"name": "A", "components": [{"type": "Target"}]},
                {"name": "B", "children": [{"name": "C", "components": [{"type": "Target"}]}]},
                {"name": "Plain"}]}]})";
    }
    // Needs a WriteScene before it. The component belongs to the loaded scene, so the reference is
    // good only as long as that scene is.
    Everything& Loaded() {
        Scene scene = Scenes::LoadScene("fields");
        return *scene.FindObject("Holder")->GetComponent<Everything>();
    }
    // Catches just the document error; another kind of exception would fail the test. "loaded"
    // matches none of the expected messages, so a load that wrongly succeeds shows up.
    std::string LoadError(const std::string& fields) {
        WriteScene(fields);
        try {
            Scenes::LoadScene("fields");
        } catch (const SceneDocumentError& error) {
            return error.what();
        }
        return "loaded";
    }
};

TEST_F(FieldVisitorTest, EveryKindReadsFromTheDocumentAndWritesBackTheSame) {
    // The fractions are exact in binary (0.25, 0.5, 2.5), so the float fields can equal these
    // numbers again when the whole object is compared at the end.
    const nlohmann::json fields = nlohmann::json::parse(R"({
        "Flag": true, "Count": -4, "Small": 255, "Speed": 0.25, "Label": "gate",
        "Offset": [1, 2], "Position": [1, 2, 3], "Tint": [0.5, 0.25, 0, 1], "Mood": "Sleepy",
        "Settings": {"Costs": [{"Mood": "Angry", "Count": 3}, {"Mood": "Calm", "Count": 1}], "Time": 2.5},
        "Optional": {"Costs": [], "Time": 4},
        "Names": ["a", "b"], "Pair": [5, 6], "Effect": "Puff",
        "Object": "Targets/B", "Weak": "Targets/Plain", "Anchor": "Targets/B/C",
        "One": "Targets/A", "Many": ["Targets/B/C", "Targets/A"], "Percent": 100})");
    // Cuts off the outer braces, since WriteScene puts the text inside an object of its own:
    // {"A":1} has 7 characters, and the 5 from index 1 give "A":1.
    WriteScene(fields.dump().substr(1, fields.dump().size() - 2));
    Everything& e = Loaded();

    Scene scene = Scenes::GetActiveScene();
    EXPECT_EQ(e.Mood, fields_test::EMood::Sleepy);
    ASSERT_EQ(e.Settings.Costs.size(), 2u);
    EXPECT_EQ(e.Settings.Costs[0].Mood, fields_test::EMood::Angry);
    ASSERT_NE(e.Optional, nullptr);
    EXPECT_EQ(e.Optional->Time, 4.0f);
    ASSERT_TRUE(e.Effect.has_value());
    EXPECT_EQ(e.Effect->name(), "Puff");
    // "Targets" stands after "Holder" in the document, so the path can't be bound while Holder's
    // fields are first met. References have to wait until the objects they name exist.
    EXPECT_EQ(e.Object, scene.FindObject("Targets/B"));
    EXPECT_EQ(e.Weak.Get(), scene.FindObject("Targets/Plain"));
    EXPECT_EQ(e.Anchor, &scene.FindObject("Targets/B/C")->transform());
    // For a component type the path names the object, and the field receives the matching
    // component on it.
    EXPECT_EQ(e.One, scene.FindObject("Targets/A")->GetComponent<Target>());
    ASSERT_EQ(e.Many.size(), 2u);
    EXPECT_EQ(e.Many[0], scene.FindObject("Targets/B/C")->GetComponent<Target>());
    // Covers the fields not checked one by one above. References must come back as the same paths,
    // the template as its name and the enumerations as member names.
    EXPECT_EQ(WriteComponentFields(e), fields);
}

TEST_F(FieldVisitorTest, AbsentFieldsKeepTheirDefaultsAndEnumerationsReadByNumber) {
    // 7.0 is accepted for an int because its value is whole, unlike 2.5 in the error cases below.
    // The fields left out keep the values from their initialisers.
    WriteScene(R"("Mood": 3, "Count": 7.0)");
    Everything& e = Loaded();
    EXPECT_EQ(e.Mood, fields_test::EMood::Angry);
    EXPECT_EQ(e.Count, 7);
    EXPECT_EQ(e.Label, "none");
    EXPECT_EQ(e.Speed, 1.5f);
    EXPECT_EQ(e.Optional, nullptr);
    EXPECT_EQ(e.One, nullptr);
}

struct FlagsCase {
    const char* liked;     // the field's value in the document
    int read;              // what the field holds after reading; -1: refused
    const char* written;   // what is written back, or the error
};

class FlagsFieldTest : public FieldVisitorTest, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(FlagsFieldTest, ReadNamesListsAndSumsOfMembers) {
    const FlagsCase& c = GetParam();
    SceneObject& holder = SceneObject::Create("Holder");
    auto& palate = holder.AddComponent<fields_test::Palate>();
    // The case holds raw JSON text, so "11" becomes {"Liked": 11} and a quoted name stays a
    // string.
    const nlohmann::json fields = nlohmann::json::parse(std::string(R"({"Liked": )") + c.liked + "}");
    if (c.read < 0) {
        try {
            palate.ReadFields(fields);
            FAIL() << "read " << static_cast<int>(palate.Liked);
        } catch (const FieldError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.written));
        }
        // A refused value must leave the field as it was, here at its initialiser.
        EXPECT_EQ(palate.Liked, fields_test::EFlavor::Sweet);
        return;
    }
    palate.ReadFields(fields);
    EXPECT_EQ(static_cast<int>(palate.Liked), c.read);
    // The written form is normalised and may differ from what was read: one member becomes a bare
    // name, several become a list in the order of the member table, and none becomes an empty
    // list.
    EXPECT_EQ(WriteComponentFields(palate)["Liked"], nlohmann::json::parse(c.written));
}

// Repeating a member adds nothing, so "Sour" twice is 2 and not 4. 16 is a bit that no member has.
// The -1 in the middle column marks a refusal; the "-1" in the first column is a value in the
// document.
INSTANTIATE_TEST_SUITE_P(
    Fields, FlagsFieldTest,
    ::testing::Values(FlagsCase{R"("Sour")", 2, R"("Sour")"}, FlagsCase{"4", 4, R"("Salty")"},
                      FlagsCase{"11", 11, R"(["Sweet", "Sour", "Bitter"])"},
                      FlagsCase{R"(["Salty", "Sweet"])", 5, R"(["Sweet", "Salty"])"},
                      FlagsCase{R"(["Sour", "Sour"])", 2, R"("Sour")"}, FlagsCase{"[]", 0, "[]"},
                      FlagsCase{"16", -1, "16 is no EFlavor nor a sum of its members"},
                      FlagsCase{"-1", -1, "-1 is no EFlavor"},
                      FlagsCase{R"(["Sweet", "Umami"])", -1, "\"Liked[1]\": \"Umami\" is no EFlavor"},
                      FlagsCase{R"(["Sweet", 2])", -1, "expected a EFlavor name, found 2"}));

TEST_F(FieldVisitorTest, APlainEnumerationTakesNoSet) {
    SceneObject& holder = SceneObject::Create("Holder");
    auto& palate = holder.AddComponent<fields_test::Palate>();
    // 10 would be Angry plus Sleepy (3 + 7), but sums count only where the enumeration declares
    // Flags.
    EXPECT_THROW(palate.ReadFields(nlohmann::json{{"Mood", 10}}), FieldError);
    EXPECT_THROW(palate.ReadFields(nlohmann::json{{"Mood", {"Calm", "Angry"}}}), FieldError);
    // The descriptions follow the order of the Field calls in Palate: index 0 is Liked, index 1 is
    // Mood.
    EXPECT_FALSE(DescribeComponentFields(palate)[1].type->flags);
    EXPECT_TRUE(DescribeComponentFields(palate)[0].type->flags);
}

struct BadField {
    const char* fields;
    const char* where;    // the object and field the error names
    const char* problem;
};

// Runs the one test below for each bad field, with the fixture's content folder set up anew every
// time.
class FieldErrorTest : public FieldVisitorTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(FieldErrorTest, NameTheDesignersFileTheObjectAndTheField) {
    const BadField& bad = GetParam();
    const std::string error = LoadError(bad.fields);
    // The start of the message is checked as one piece, so a designer can go from file to object
    // to component to field. Nested fields appear as a path.
    EXPECT_THAT(error, HasSubstr("content/scenes/fields.json: object \"Holder\", component \"Everything\", field \"" +
                                 std::string(bad.where) + "\""));
    EXPECT_THAT(error, HasSubstr(bad.problem));
    // Files inside the content folder are named relative to it; the machine's own directory must
    // not leak into the message.
    EXPECT_THAT(error, ::testing::Not(HasSubstr(dataPath().string())));
    EXPECT_EQ(Scenes::sceneCount(), 1);  // nothing replaced the scene that was there
}

// Several cases sit just past a limit: 256 for a std::uint8_t, 101 for a range that ends at 100.
// In the "Mod" case the empty first record is valid, so the error points at [1]. "Holder/Targets"
// fails because Targets is a top object and not a child of Holder.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldErrorTest,
    ::testing::Values(
        BadField{R"("Lable": "x")", "Lable", "unknown field; did you mean \"Label\"?"},
        BadField{R"("Wholly": 1)", "Wholly", "unknown field"},
        BadField{R"("Settings": {"Tme": 1})", "Settings.Tme", "unknown field; did you mean \"Time\"?"},
        BadField{R"("Settings": {"Costs": [{}, {"Mod": 3}]})", "Settings.Costs[1].Mod", "did you mean \"Mood\"?"},
        BadField{R"("Mood": 4)", "Mood", "4 is no EMood"},
        BadField{R"("Mood": "Slepy")", "Mood", "\"Slepy\" is no EMood; did you mean \"Sleepy\"?"},
        BadField{R"("Settings": {"Costs": [{"Mood": 1}]})", "Settings.Costs[0].Mood", "1 is no EMood"},
        BadField{R"("Count": 2.5)", "Count", "expected a whole number, found 2.5"},
        BadField{R"("Small": 256)", "Small", "256 is out of range"},
        BadField{R"("Percent": 101)", "Percent", "101 is outside [0, 100]"},
        BadField{R"("Flag": 1)", "Flag", "expected true or false"},
        BadField{R"("Names": "a")", "Names", "expected a list"},
        BadField{R"("Pair": [1])", "Pair", "expected a list of 2"},
        BadField{R"("Effect": "Missing")", "Effect", "Missing.json"},
        BadField{R"("One": "Targets/Nowhere")", "One", "the scene path \"Targets/Nowhere\" names no object"},
        BadField{R"("Many": ["Targets/A", "Targets/Plain"])", "Many[1]",
                 "the scene path \"Targets/Plain\" names an object without a Target"},
        BadField{R"("Object": "Holder/Targets")", "Object", "names no object"},
        BadField{R"("Anchor": 3)", "Anchor", "expected a scene path text"}));

TEST_F(FieldVisitorTest, SiblingsOfOneNameAreAnErrorNamingBothObjects) {
    // The two Levers stand first and third among Gate's children, and the message counts from one.
    // A path "Gate/Lever" could mean either, which is why the load refuses them.
    std::ofstream(dataPath() / "content" / "scenes" / "twins.json") << R"({"objects": [
        {"name": "Gate", "children": [{"name": "Lever"}, {"name": "Open"}, {"name": "Lever"}]}]})";
    try {
        Scenes::LoadScene("twins");
        FAIL() << "loaded";
    } catch (const SceneDocumentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("content/scenes/twins.json: object \"Gate/Lever\""));
        EXPECT_THAT(error.what(), HasSubstr("the 1. and the 3. child of its parent are both \"Gate/Lever\""));
    }
    // The rule holds for top objects as well, although they have no parent.
    std::ofstream(dataPath() / "content" / "scenes" / "twins.json", std::ios::trunc)
        << R"({"objects": [{"name": "Home"}, {"name": "Home"}]})";
    EXPECT_THROW(Scenes::LoadScene("twins"), SceneDocumentError);
    // Same names under different parents are fine.
    std::ofstream(dataPath() / "content" / "scenes" / "twins.json", std::ios::trunc)
        << R"({"objects": [{"name": "A", "children": [{"name": "X"}]}, {"name": "B", "children": [{"name": "X"}]}]})";
    EXPECT_NO_THROW(Scenes::LoadScene("twins"));
}

TEST_F(FieldVisitorTest, AFileOutsideTheContentIsNamedByItsPath) {
    // Lies beside the content folder, not in it, so there is no content-relative name to show and
    // the message carries the full path.
    const auto file = dataPath() / "elsewhere.json";
    std::ofstream(file) << R"({"objects": [{"name": "H", "components": [{"type": "Everything", "Cont": 1}]}]})";
    try {
        Scenes::LoadSceneFromFile(file);
        FAIL() << "loaded";
    } catch (const SceneDocumentError& error) {
        EXPECT_THAT(error.what(), HasSubstr(file.string() + ": object \"H\", component \"Everything\", field \"Cont\": "
                                                            "unknown field; did you mean \"Count\"?"));
    }
}

TEST_F(FieldVisitorTest, TemplateReferencesStayInsideTheTemplate) {
    host().Components().Register<fields_test::Twice>("Twice");
    // Paths in a template start at its own root, so "Box" is the root itself and "Box/Lid" its
    // child.
    Template made = Template::Parse(R"({"objects": [{"name": "Box", "components": [{"type": "Everything",
        "One": "Box/Lid", "Object": "Box"}], "children": [{"name": "Lid", "components": [{"type": "Target"}]}]}]})",
                                    "box");
    // The clone's root is called "Box(Clone)", yet paths written with "Box" must still bind, and
    // to the clone's own parts.
    SceneObject& box = Object::Instantiate(made);
    auto& e = *box.GetComponent<Everything>();
    EXPECT_EQ(e.One, box.Find("Lid")->GetComponent<Target>());
    EXPECT_EQ(e.Object, &box);
    // Written back from the clone's own name.
    EXPECT_EQ(WriteComponentFields(e)["One"], "Box(Clone)/Lid");
}

TEST_F(FieldVisitorTest, OutsideALoadReferencesBindAtOnceAmongTheScenesTopObjects) {
    SceneObject& target = SceneObject::Create("Lamp");
    target.AddComponent<Target>();
    SceneObject& holder = SceneObject::Create("Holder");
    auto& e = holder.AddComponent<Everything>();
    // "type" and "enabled" are keys that documents keep beside the fields, so they pass without
    // being described. The misspelt "Tyep" below gets no such exemption.
    e.ReadFields(nlohmann::json{{"type", "Everything"}, {"One", "Lamp"}, {"enabled", true}});
    // No load is in progress, so there is no later moment for binding: the pointer is set, or the
    // error thrown, before ReadFields returns.
    EXPECT_EQ(e.One, target.GetComponent<Target>());
    EXPECT_THROW(e.ReadFields(nlohmann::json{{"One", "Nothing"}}), FieldError);
    EXPECT_THROW(e.ReadFields(nlohmann::json{{"Tyep", "x"}}), FieldError);
}

TEST_F(FieldVisitorTest, DescriptionsGiveNameTypeAndDefault) {
    SceneObject& holder = SceneObject::Create("Holder");
    const std::vector<FieldInfo> fields = DescribeComponentFields(holder.AddComponent<Everything>());
    // Throws with the missing name when nothing matches, so a renamed field ends the test with a
    // clear message and not with a bad reference.
    auto find = [&](std::string_view name) -> const FieldInfo& {
        for (const FieldInfo& field : fields) {
            if (field.name == name) return field;
        }
        throw std::out_of_range(std::string(name));
    };
    // One entry for each Field call in Everything::DescribeFields.
    EXPECT_EQ(fields.size(), 20u);
    EXPECT_EQ(find("Speed").type->name, "float");
    EXPECT_EQ(find("Speed").defaultValue, 1.5);
    EXPECT_EQ(find("Mood").type->kind, FieldType::Kind::Enum);
    EXPECT_EQ(find("Mood").type->name, "EMood");
    EXPECT_EQ(find("Mood").defaultValue, "Calm");
    EXPECT_EQ(find("Mood").type->members.size(), 3u);
    const FieldType& settings = *find("Settings").type;
    EXPECT_EQ(settings.kind, FieldType::Kind::Record);
    EXPECT_EQ(settings.name, "Balance");
    ASSERT_EQ(settings.fields.size(), 2u);
    // The name of a list type is built from its element type, here the record Cost.
    EXPECT_EQ(settings.fields[0].type->name, "list of Cost");
    EXPECT_TRUE(find("Optional").type->nullable);
    EXPECT_EQ(find("Optional").defaultValue, nullptr);
    EXPECT_EQ(find("Many").type->name, "list of Target");
    // The limit comes from the C++ type, std::uint8_t. For Percent it comes from the FieldRange,
    // which is narrower than what an int could hold.
    EXPECT_EQ(find("Small").type->maximum, 255);
    EXPECT_EQ(find("Percent").type->maximum, 100);
    EXPECT_EQ(find("Pair").type->fixedSize, 2u);

    SceneObject& other = SceneObject::Create("Other");
    EXPECT_THROW(DescribeComponentFields(other.AddComponent<fields_test::Twice>()), std::logic_error);
}

TEST_F(FieldVisitorTest, TheEnginesComponentsReadAndWriteBackTheirFieldsAndRefuseMisspeltOnes) {
    // Gives a value for each field that these components write back. The comparison below is for
    // whole objects, so a field added to one of them has to be added here too.
    const nlohmann::json components = nlohmann::json::parse(R"([
        {"type": "SpriteRenderer", "enabled": false, "sortingOrder": 3, "sortingLayerName": "Map",
         "material": {"shader": "Sprites/Outline", "name": "glow",
                      "properties": {"_Width": {"float": 0.5}, "_Tint": {"color": [1, 0, 0, 1]}, "_Noise": {"texture": "n"}}},
         "sprite": "tree", "color": [0.5, 0.5, 0.5, 1], "flipX": true, "flipY": false, "size": [2, 3]},
        {"type": "BoxCollider2D", "offset": [0.5, 0], "isTrigger": true, "size": [2, 1]},
        {"type": "CircleCollider2D", "offset": [0, 0], "isTrigger": false, "radius": 1.5},
        {"type": "Camera", "orthographicSize": 9, "nearClipPlane": 0.5, "farClipPlane": 100, "depth": 1,
         "backgroundColor": [0, 0, 0, 1], "cullingMask": 5, "rect": [0, 0, 0.5, 1], "aspect": 1.5},
        {"type": "Animator", "speed": 2, "state": "idle", "length": 1.5,
         "controller": {"name": "worker", "parameters": [{"name": "run", "type": "bool"}, {"name": "hit", "type": "trigger"}]}},
        {"type": "ParticleSystem", "playOnAwake": false, "duration": 2.0, "loop": false, "startLifetime": 0.5,
         "rateOverTime": 0.0, "bursts": [{"time": 0.25, "count": 12}], "emissionEnabled": true, "maxParticles": 50,
         "startSize": 0.25, "startColor": [1.0, 0.5, 0.0, 1.0]}])");
    // The inner braces build a list that holds one object, "Thing", with all the components on it.
    std::ofstream(dataPath() / "content" / "scenes" / "engine.json")
        << nlohmann::json{{"objects", {{{"name", "Thing"}, {"components", components}}}}}.dump();
    Scene scene = Scenes::LoadScene("engine");
    std::vector<Component*> made = scene.FindObject("Thing")->GetAllComponents();
    // Equal sizes show that the object's Transform is not listed. The check also has to stop the
    // test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(made.size(), components.size() + 0);
    for (std::size_t i = 0; i < made.size(); ++i) {
        nlohmann::json expected = components[i];
        // These two keys are read beside the described fields and are not written back with them,
        // so they are taken out before comparing.
        expected.erase("type");
        expected.erase("enabled");
        EXPECT_EQ(WriteComponentFields(*made[i]), expected) << components[i]["type"];
    }

    std::ofstream(dataPath() / "content" / "scenes" / "engine.json", std::ios::trunc)
        << R"({"objects": [{"name": "Tree", "components": [{"type": "BoxCollider2D", "szie": [1, 2]}]}]})";
    try {
        Scenes::LoadScene("engine");
        FAIL() << "loaded";
    } catch (const SceneDocumentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("content/scenes/engine.json: object \"Tree\", component \"BoxCollider2D\", "
                                            "field \"szie\": unknown field; did you mean \"size\"?"));
    }
}

// An empty result means there is no suggestion. A dropped letter ("StartStat") or a wrong case
// ("count", "Goaltag") still finds its name, while "Speed" and "X" are too far from all four to be
// offered one.
TEST(ClosestNameTest, SuggestsSlipsOfALetterOrTwoOnly) {
    const std::vector<std::string> known{"StartState", "Count", "GoalTag", "IsTrigger"};
    EXPECT_EQ(ClosestName("StartStat", known), "StartState");
    EXPECT_EQ(ClosestName("count", known), "Count");
    EXPECT_EQ(ClosestName("Goaltag", known), "GoalTag");
    EXPECT_EQ(ClosestName("IsTriger", known), "IsTrigger");
    EXPECT_EQ(ClosestName("Speed", known), "");
    EXPECT_EQ(ClosestName("X", known), "");
}

}  // namespace

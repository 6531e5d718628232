// Every component a level document may name reads each of its designer
// fields: one document holds every registered level component with every
// described field set to a value a new component does not hold, goes
// through the real scene loader, and each field reads back as written.

#include "apps/game/ProjectContext.h"
#include "level/context/LevelComponents.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "tests/level/context/FieldSamples.h"
#include "tests/level/context/LevelComponentLists.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::engine::FieldInfo;
using platform::engine::SceneObject;

class LevelComponentFieldsTest : public test_support::HostFixture {
protected:
    LevelComponentFieldsTest() {
        apps::game::RegisterSceneComponents(host());
        platform::engine::ComponentRegistry levelOnly;
        level::RegisterLevelComponents(levelOnly);
        for (const std::string& name : levelOnly.Names()) {
            if (!level_test::kOwnReaders.contains(name)) levelNames.push_back(name);
        }
    }

    // The fields each level component describes, from a new one.
    std::vector<FieldInfo> Describe(const std::string& type) {
        SceneObject& scratch = Scratch();
        platform::engine::Component& component = scratch.AddComponent(type);
        std::vector<FieldInfo> fields = platform::engine::DescribeComponentFields(component);
        platform::engine::Object::DestroyImmediate(&component);
        return fields;
    }
    SceneObject& Scratch() {
        if (_scratch == nullptr) {
            _scratch = &SceneObject::Create("Scratch");
            _scratch->SetActive(false);
        }
        return *_scratch;
    }

    std::vector<std::string> levelNames;

private:
    SceneObject* _scratch = nullptr;
};

TEST_F(LevelComponentFieldsTest, OneDocumentOfEveryComponentWithEveryFieldSetReadsEachFieldBack) {
    level_test::FieldSamples samples(host().Components(), Scratch());
    nlohmann::json holders = nlohmann::json::array();
    std::map<std::string, nlohmann::json> written;
    std::set<std::string> fieldless;
    for (const std::string& type : levelNames) {
        const std::vector<FieldInfo> fields = Describe(type);
        if (fields.empty()) fieldless.insert(type);
        nlohmann::json entry = samples.Fields(fields);
        written[type] = entry;
        entry["type"] = type;
        holders.push_back({{"name", type}, {"components", nlohmann::json::array({entry})}});
    }
    EXPECT_THAT(samples.Problems(), ::testing::IsEmpty());
    nlohmann::json targets = nlohmann::json::array({{{"name", "Object"}}});
    for (const std::string& type : samples.Targets()) {
        targets.push_back({{"name", type}, {"components", nlohmann::json::array({{{"type", type}}})}});
    }
    // Both roots stay inactive: the fields are read and bound, and nothing wakes.
    const nlohmann::json document{{"objects",
                                   {{{"name", "Fields"}, {"active", false}, {"children", holders}},
                                    {{"name", "Targets"}, {"active", false}, {"children", targets}}}}};
    const auto file = dataPath() / "every_field.json";
    std::ofstream(file) << document.dump(1);

    platform::engine::Scene scene = platform::engine::Scenes::LoadSceneFromFile(file);

    for (const std::string& type : levelNames) {
        SCOPED_TRACE(type);
        SceneObject* holder = scene.FindObject("Fields/" + type);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->GetAllComponents().size(), 1u);
        const nlohmann::json read = platform::engine::WriteComponentFields(*holder->GetAllComponents().front());
        for (const auto& [name, value] : written[type].items()) {
            EXPECT_EQ(read.value(name, nlohmann::json()), value) << "field " << name;
        }
    }
    EXPECT_EQ(fieldless, level_test::kFieldless);
}

TEST_F(LevelComponentFieldsTest, EveryLevelComponentIsDescribedAndNamesEachFieldOnce) {
    // DescribeComponentFields throws for a name given twice (a base and a kind
    // describing one member); a component a level names that is not
    // registered here could not be read at all.
    for (const std::string& type : levelNames) {
        SCOPED_TRACE(type);
        EXPECT_NO_THROW(Describe(type));
    }
    for (const char* shipped : {"SceneContext", "ObjectContext", "WayPoint", "PathServiceInstaller", "InteractableInstaller",
                                "WorkerBuilding", "BaseState", "RepeatState", "ForwardStateController",
                                "StorageStateController", "MapBridgeController", "SteeringStateController"}) {
        EXPECT_THAT(levelNames, ::testing::Contains(std::string(shipped)));
    }
}

}  // namespace

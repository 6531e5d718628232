#pragma once
// Where the home page's developer buttons go ("Safe/DevButton"). In a
// developer build it makes them from its template ("_template", a prefab
// name) under itself when it starts and has the scene's container inject
// them; a player's build has no developer buttons, so it makes nothing and
// its page names none of their types.

#include "platform/engine/objects/Behaviour.h"

#include <string>
#include <string_view>

namespace platform::di {
class DiContainer;
}

namespace ui {

class UIDevButtonsHolder : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIDevButtonsHolder";
    void Construct(platform::di::DiContainer& container) { _container = &container; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // The buttons' root once made; nullptr in a player's build.
    platform::engine::SceneObject* Buttons() const { return _buttons; }

protected:
    void Start() override;

private:
    std::string _template;
    platform::di::DiContainer* _container = nullptr;
    platform::engine::SceneObject* _buttons = nullptr;
};

}  // namespace ui

#pragma once
// The story's evidence strip: one image per piece of evidence, the real
// culprit's picture for each piece found, the default picture otherwise;
// redrawn each time it is enabled from the first current story event.

#include "meta/events/EventEnums.h"
#include "meta/events/EvidenceCharacterPair.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <string_view>
#include <vector>

namespace meta {
class IEventManager;
}
namespace platform::ui {
class Image;
}

namespace ui {

// The project-wide designer data (meta/events/EventHalloweenEvidenceInstaller.h).
using EvidenceCharacterPair = meta::EvidenceCharacterPair;
using EvidenceCharacterPairs = meta::EvidenceCharacterPairs;

class HalloweenEvidanceView : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "HalloweenEvidanceView";

    void Construct(const EvidenceCharacterPairs* evidanceCharacterPairs, meta::IEventManager* eventManager);
    void Refresh();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnEnable() override { Refresh(); }

private:
    std::vector<platform::engine::ObjectRef<platform::ui::Image>> _evidanceImages;
    std::string _defaultEvidanceSprite;
    const EvidenceCharacterPairs* _evidanceCharacterPairs = nullptr;
    meta::IEventManager* _eventManager = nullptr;
};

}  // namespace ui

#pragma once
// The base of the clan chat's entries: one pooled component per shown
// message, of a class chosen by the message's type (MessagesPool).
//
// Protocol: a pool makes the entry (the container injects Construct, then
// the class's own), spawns it with a parent and a message (Reinitialize:
// placed under the parent, the message stored, scale 1) and returns it
// (Despawned: deactivated, the message forgotten). While spawned the chat
// screen that holds it calls UpdateTimer each frame; an entry whose age
// text would read the same writes nothing. GetMessageType needs a stored
// message (an entry in the pool holds none). Ages are measured in UTC
// against the server clock once it is loaded (ChatClock.h). Dispose (also on
// destruction) releases what the entry holds.

#include "core/text/EnumInfo.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "online/backend/records/ChatMessageTypes.h"
#include "online/backend/records/IChatMessageDescription.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace core {
class ILocalizationSystem;
}
namespace online {
class ClansManager;
class IProfileManager;
class INetworkTimeManager;
}  // namespace online
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}

namespace ui {

class MessageItem : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    enum class MessageItemType : int { MyMessage = 0, OtherMessage = 1 };
    using Description = std::shared_ptr<const online::IChatMessageDescription>;

    // The pool of one entry class: spawned with (parent, message), returned through Despawned.
    template <class TItem>
    class ItemPool : public platform::di::ComponentMemoryPool<TItem, platform::engine::SceneObject*, Description> {
    protected:
        void OnDespawned(TItem* item) override {
            platform::di::ComponentMemoryPool<TItem, platform::engine::SceneObject*, Description>::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(platform::signals::SignalBus& signalBus, online::ClansManager* clansManager,
                   online::IProfileManager* profileManager, core::ILocalizationSystem* localizationSystem,
                   online::INetworkTimeManager* networkTimeManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup);

    virtual void Reinitialize(platform::engine::SceneObject* parent, Description message);
    virtual void Despawned();
    virtual void UpdateTimer() {}
    void Dispose() override {}

    void SetMessage(Description message);
    const Description& GetMessage() const { return _messageDescription; }
    // The stored message's type; std::logic_error without one.
    online::EChatMessageType GetMessageType() const;

    // The age text of `createdAt`, and of a span.
    std::string GetTime(core::DateTime createdAt) const;
    std::string GetTimeString(core::TimeSpan span) const;

protected:
    void OnDestroy() override { Dispose(); }

    // MyMessage for the player's own record, else OtherMessage.
    MessageItemType AuthorKind(const online::IChatMessageDescription* record) const;
    // The author line: "ui.common.you" for the player, else the name, or
    // "Teammate" without a record or a name.
    std::string AuthorName(const online::IChatMessageDescription* record, MessageItemType kind) const;
    const std::string& OwnId() const;
    std::string Localized(std::string_view key) const;
    // GetTime of `createdAt` into `label`, written only when the text can
    // differ from what the label shows (a new label, a new second, minute or
    // hour of the shown units). ForgetAge makes the next call write.
    void ShowAge(platform::ui::Text* label, core::DateTime createdAt);
    void ForgetAge() { _shownAgeLabel = nullptr; }
    // The stored message's creation time, kept when it is stored: the
    // message hands out copies of its parts, which a frame would allocate.
    core::DateTime CreatedAt() const { return _createdAt; }

    platform::signals::SignalBus* _signalBus = nullptr;
    online::ClansManager* _clansManager = nullptr;
    online::IProfileManager* _profileManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    Description _messageDescription;

private:
    core::DateTime _createdAt{};
    const platform::ui::Text* _shownAgeLabel = nullptr;
    std::int64_t _shownAgeKey = 0;
};

}  // namespace ui

CORE_ENUM_MEMBERS(ui::MessageItem::MessageItemType, MyMessage, OtherMessage)

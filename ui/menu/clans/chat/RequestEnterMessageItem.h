#pragma once
// A request to join the clan, shown to its owner: a header of its text key
// (scene data) with the asker's name as plain text in place of "{0}", and
// accept and reject buttons.
//
// Protocol: a press turns both buttons off and sends the answer. An accept
// the server carries out, and any carried-out reject, removes the entry from
// the chat screens (ChatMessageDeleteSignal with its message id). An accept
// the server refuses (answer false) shows the toast "ui.support_error" and
// keeps the buttons off. A request that fails (its promise rejected) turns
// both buttons on again, so the owner may answer once more. Answers that
// come after the entry was returned or spawned again are dropped.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/menu/clans/chat/MessageItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

class UIButton2022;
class WindowManager;

class RequestEnterMessageItem : public MessageItem {
public:
    static constexpr std::string_view ClassName = "RequestEnterMessageItem";
    static constexpr const char* kRefusedToast = "ui.support_error";

    class Pool : public ItemPool<RequestEnterMessageItem> {};

    using InjectBase = MessageItem;
    void Construct(WindowManager* windowManager);

    void Reinitialize(platform::engine::SceneObject* parent, Description message) override;
    void Dispose() override;

    void OnAcceptClick();
    void OnRejectClick();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    void SetButtons(bool interactable);
    // Whether an answer of spawn `serial` still belongs to this entry.
    bool IsCurrent(std::uint64_t serial, const std::weak_ptr<bool>& alive) const;

    platform::engine::ObjectRef<platform::ui::Text> _header;
    platform::engine::ObjectRef<UIButton2022> _acceptButton;
    platform::engine::ObjectRef<UIButton2022> _rejectButton;
    std::string _headerLocKey;

    WindowManager* _windowManager = nullptr;
    platform::engine::CallbackToken _acceptClick;
    platform::engine::CallbackToken _rejectClick;
    std::uint64_t _spawnSerial = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ui

#pragma once
// The trades left at a trader, as text on a world-space canvas, refreshed
// at construction and on every finished interaction. Only the first of its
// renderers shows; on a mirrored building the canvas is mirrored back so
// the number reads the right way round.
//
// Protocol: a component bound by TradeCounterInstaller; it keeps its
// subscription for its whole life. Without a trader or a text (bad level
// data) it logs an error naming the object and shows nothing.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/engine/objects/Behaviour.h"

#include <vector>

namespace platform::engine {
class SpriteRenderer;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Canvas;
class Text;
}  // namespace platform::ui

namespace level {

class TraderStateController;

class TradeCounter : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus, TraderStateController* parentStateController,
                   platform::ui::Text* textCounter, platform::ui::Canvas* canvas,
                   std::vector<platform::engine::SpriteRenderer*> renderers);
    void OnInteractionFinished();
    void UpdateCount();

private:
    TraderStateController* _parentStateController = nullptr;
    platform::ui::Text* _textCounter = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::ui::Canvas* _canvas = nullptr;
    std::vector<platform::engine::SpriteRenderer*> _renderers;
    HandlerSubscriptions _subscriptions;
};

}  // namespace level

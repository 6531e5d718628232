#pragma once
// The pool of one bar kind. A new bar is made inactive (bars based on
// GenericBar also get their canvas group); a handed-out bar is active and
// runs its Reinitialize with the spawn arguments; a returned bar is
// deactivated and runs its Despawned clean-up when it has one.

#include "platform/di/ComponentMemoryPool.h"
#include "ui/hud/bars/common/GenericBar.h"

#include <type_traits>

namespace ui {

template <class TBar, class... TArgs>
class BarPool : public platform::di::ComponentMemoryPool<TBar, TArgs...> {
protected:
    void OnCreated(TBar* bar) override {
        platform::di::ComponentMemoryPool<TBar, TArgs...>::OnCreated(bar);
        if constexpr (std::is_base_of_v<GenericBar, TBar>) bar->OnCreated();
    }
    void OnDespawned(TBar* bar) override {
        platform::di::ComponentMemoryPool<TBar, TArgs...>::OnDespawned(bar);
        if constexpr (requires { bar->Despawned(); }) bar->Despawned();
    }
};

}  // namespace ui

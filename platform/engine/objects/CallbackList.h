#pragma once
// An ordered list of callbacks with RAII subscriptions.
//
// Protocol: Add returns a CallbackToken; the callback stays registered while
// the token lives (Reset or destroy it to unsubscribe; Release to keep the
// callback for the list's lifetime). Invoke calls the callbacks in
// registration order. It is safe to add or remove during an Invoke: a
// callback added during a pass first runs in the next pass, a removed one is
// not called again, even later in the same pass. A callback that throws is
// logged (with the list's context) and the rest still run. The token may
// outlive the list. Main thread only.

#include "platform/log/Debug.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::engine {

namespace detail {
class CallbackListCoreBase {
public:
    virtual ~CallbackListCoreBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

class CallbackToken {
public:
    CallbackToken() = default;
    CallbackToken(std::weak_ptr<detail::CallbackListCoreBase> core, std::uint64_t id)
        : _core(std::move(core)), _id(id) {}
    ~CallbackToken() { Reset(); }
    CallbackToken(CallbackToken&& other) noexcept : _core(std::move(other._core)), _id(std::exchange(other._id, 0)) {}
    CallbackToken& operator=(CallbackToken&& other) noexcept {
        if (this != &other) {
            Reset();
            _core = std::move(other._core);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    CallbackToken(const CallbackToken&) = delete;
    CallbackToken& operator=(const CallbackToken&) = delete;

    // Unsubscribes (no-op when already done or the list is gone).
    void Reset() {
        if (auto core = _core.lock()) core->Remove(_id);
        _core.reset();
        _id = 0;
    }
    // Forgets the subscription without ending it.
    void Release() {
        _core.reset();
        _id = 0;
    }
    bool active() const { return _id != 0 && !_core.expired(); }

private:
    std::weak_ptr<detail::CallbackListCoreBase> _core;
    std::uint64_t _id = 0;
};

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    explicit CallbackList(std::string context = {}) : _core(std::make_shared<Core>()) {
        _core->context = std::move(context);
    }
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    [[nodiscard]] CallbackToken Add(Callback callback) {
        // Dead entries at the end (a subscription just ended) make room
        // first: a subscribe-unsubscribe cycle then reuses one entry.
        while (_core->depth == 0 && !_core->entries.empty() && !_core->entries.back()->alive) {
            std::unique_ptr<Entry> last = std::move(_core->entries.back());
            _core->entries.pop_back();
            --_core->dead;
            if (_core->spare.size() < Core::kSpareLimit) {
                last->callback = nullptr;
                _core->spare.push_back(std::move(last));
            }
        }
        std::unique_ptr<Entry> entry;
        if (!_core->spare.empty()) {
            entry = std::move(_core->spare.back());
            _core->spare.pop_back();
            entry->alive = true;
        } else {
            entry = std::make_unique<Entry>();
        }
        entry->id = ++_core->nextId;
        entry->callback = std::move(callback);
        std::uint64_t id = entry->id;
        _core->entries.push_back(std::move(entry));
        return CallbackToken(_core, id);
    }

    void Invoke(Args... args) const { InvokeWithContext(_core->context, args...); }

    // As Invoke, naming `context` in the log when a callback throws.
    void InvokeWithContext(std::string_view context, Args... args) const {
        if (_core->entries.empty()) return;  // most lists are empty most frames
        std::shared_ptr<Core> core = _core;  // the list may die inside a callback
        ++core->depth;
        const std::size_t count = core->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = core->entries[i].get();
            if (!entry->alive) continue;
            try {
                entry->callback(args...);
            } catch (const std::exception& error) {
                platform::log::Debug::LogException(error, context);
            } catch (...) {
                platform::log::Debug::LogException(std::current_exception(), context);
            }
        }
        if (--core->depth == 0) core->Compact();
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& entry : _core->entries) n += entry->alive ? 1 : 0;
        return n;
    }
    bool empty() const { return size() == 0; }
    // False when no callback was ever added or all were removed and compacted:
    // Invoke would call nothing. Cheaper than empty().
    bool MayHaveCallbacks() const { return !_core->entries.empty(); }
    void Clear() {
        for (auto& entry : _core->entries) entry->alive = false;
        _core->dead = _core->entries.size();
        _core->dirty = true;
        if (_core->depth == 0) _core->Compact();
    }

private:
    struct Entry {
        std::uint64_t id = 0;
        bool alive = true;
        Callback callback;
    };
    struct Core final : detail::CallbackListCoreBase {
        std::vector<std::unique_ptr<Entry>> entries;  // stable addresses while a callback runs
        // Swept entries kept for the next Add (a list that is subscribed and
        // unsubscribed over and over then allocates nothing).
        std::vector<std::unique_ptr<Entry>> spare;
        static constexpr std::size_t kSpareLimit = 4;
        std::uint64_t nextId = 0;
        std::size_t dead = 0;  // entries marked dead and not yet swept
        int depth = 0;
        bool dirty = false;
        std::string context;

        // Ids grow with each Add and compaction keeps the order, so the
        // entries stay sorted by id. Dead entries are swept once they are
        // half the list: removing every callback one by one stays linear.
        void Remove(std::uint64_t id) override {
            auto at = std::lower_bound(entries.begin(), entries.end(), id,
                                       [](const std::unique_ptr<Entry>& e, std::uint64_t v) { return e->id < v; });
            if (at == entries.end() || (*at)->id != id || !(*at)->alive) return;
            (*at)->alive = false;
            dirty = true;
            ++dead;
            if (depth == 0 && dead * 2 >= entries.size()) Compact();
        }
        void Compact() {
            if (!dirty) return;
            for (std::unique_ptr<Entry>& e : entries) {
                if (e->alive || spare.size() >= kSpareLimit) continue;
                e->callback = nullptr;
                spare.push_back(std::move(e));
            }
            std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e == nullptr || !e->alive; });
            dirty = false;
            dead = 0;
        }
    };
    std::shared_ptr<Core> _core;
};

}  // namespace platform::engine

#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <vector>

namespace Vesperlock::Engine {

/// The part of `CallbackList` that does not depend on the arguments.
class ListenerList {
public:
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    /// Removes every listener that `owner` added.
    void RemoveAll(const Object* owner);
    void Clear();
    void Reserve(size_t capacity);

protected:
    /// Equal when the same method is called on the same receiver.
    struct Listener {
        void* Receiver;
        void (*Call)();

        bool operator==(const Listener&) const = default;
    };

    /// One dispatch, with the listeners as they were when it began.
    class Dispatch {
    public:
        explicit Dispatch(ListenerList& list) : _list(list) {
            if (list._checkedAtDeath != Object::DeathCount()) {
                list.RemoveOrphans();
            }
            if (list._depth > 0) [[unlikely]] {
                _nested = list._listeners;
                _snapshot = &_nested;
            } else if (list._isSnapshotStale) {
                list.RefreshSnapshot();
            }
            ++list._depth;
            _revision = list.Revision();
        }

        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
        ~Dispatch() { --_list._depth; }

        const std::vector<Listener>& Snapshot() const { return *_snapshot; }

        bool IsDue(const Listener& listener) const {
            return _list.Revision() == _revision || _list.IsSubscribed(listener);
        }

    private:
        ListenerList& _list;
        std::vector<Listener> _nested;
        const std::vector<Listener>* _snapshot = &_list._invokeListeners;
        uint64_t _revision;
    };

    ListenerList() = default;
    ~ListenerList() = default;

    void Append(Listener listener, const Object& owner, std::shared_ptr<void> closure = nullptr);
    void RemoveFirst(Listener listener);

private:
    struct Ownership {
        Lifetime Owner;
        std::shared_ptr<void> Closure;
    };

    /// Changes when a listener may have ended.
    uint64_t Revision() const { return _removals + Object::DeathCount(); }
    bool IsSubscribed(const Listener& listener) const;
    void RefreshSnapshot();
    void RemoveOrphans();
    void RemoveAt(size_t index);

    std::vector<Listener> _listeners;
    std::vector<Listener> _invokeListeners;
    std::vector<Ownership> _ownerships;
    /// Closures removed during a dispatch: one of them may be running.
    std::vector<std::shared_ptr<void>> _retired;
    uint64_t _removals = 0;
    uint64_t _checkedAtDeath = 0;
    int _depth = 0;
    bool _isSnapshotStale = false;
};

} // namespace Vesperlock::Engine

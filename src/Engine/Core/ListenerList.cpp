/*
 * Keeps listeners and their ownerships in two parallel vectors, so that one index means the same
 * subscription in both. Changes go to these vectors and mark the snapshot stale; the next
 * outermost dispatch copies the listeners before it calls them. Every removal ends in RemoveAt,
 * whose count tells a running dispatch to check its listeners again.
 */
#include "Engine/Core/ListenerList.h"

#include <algorithm>

namespace Vesperlock::Engine {

void ListenerList::RemoveAll(const Object* owner) {
    // Goes backwards, since RemoveAt moves the later entries down by one.
    for (size_t i = _listeners.size(); i-- > 0;) {
        if (_ownerships[i].Owner == owner->Lifetime()) {
            RemoveAt(i);
        }
    }
}

void ListenerList::Clear() {
    while (!_listeners.empty()) {
        RemoveAt(_listeners.size() - 1);
    }
}

void ListenerList::Reserve(size_t capacity) {
    _listeners.reserve(capacity);
    _invokeListeners.reserve(capacity);
    _ownerships.reserve(capacity);
}

void ListenerList::Append(Listener listener, const Object& owner, std::shared_ptr<void> closure) {
    if (_checkedAtDeath != Object::DeathCount()) {
        RemoveOrphans();
    }
    _listeners.push_back(listener);
    _ownerships.push_back({owner.Lifetime(), std::move(closure)});
    _isSnapshotStale = true;
}

void ListenerList::RemoveFirst(Listener listener) {
    if (const auto found = std::ranges::find(_listeners, listener); found != _listeners.end()) {
        RemoveAt(static_cast<size_t>(found - _listeners.begin()));
    }
}

bool ListenerList::IsSubscribed(const Listener& listener) const {
    for (size_t i = 0; i < _listeners.size(); ++i) {
        // An entry can outlive its owner until the next dispatch or Append removes the orphans.
        if (_listeners[i] == listener && _ownerships[i].Owner.IsAlive()) {
            return true;
        }
    }
    return false;
}

// Called only with no dispatch under way, so no retired closure can still be running when they are
// freed.
void ListenerList::RefreshSnapshot() {
    _invokeListeners = _listeners;
    _isSnapshotStale = false;
    _retired.clear();
}

void ListenerList::RemoveOrphans() {
    _checkedAtDeath = Object::DeathCount();
    for (size_t i = _listeners.size(); i-- > 0;) {
        if (!_ownerships[i].Owner.IsAlive()) {
            RemoveAt(i);
        }
    }
}

void ListenerList::RemoveAt(size_t index) {
    if (_depth > 0 && _ownerships[index].Closure) {
        _retired.push_back(std::move(_ownerships[index].Closure));
    }
    _listeners.erase(_listeners.begin() + static_cast<ptrdiff_t>(index));
    _ownerships.erase(_ownerships.begin() + static_cast<ptrdiff_t>(index));
    ++_removals;
    _isSnapshotStale = true;
}

} // namespace Vesperlock::Engine

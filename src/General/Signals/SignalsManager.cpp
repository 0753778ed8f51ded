/*
 * Holds the parts of the bus that need no signal type: numbering types, storing their listener
 * lists, and deciding whether a signal is delivered.
 */
#include "General/Signals/SignalsManager.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Signals {

void SignalsManager::RemoveListeners(const Engine::Object* owner) {
    for (const auto& container : _containers) {
        if (container) {
            container->RemoveAll(owner);
        }
    }
}

size_t SignalsManager::NextIdentity() {
    static size_t count = 0;
    return count++;
}

// Taking the larger size keeps the table from shrinking. With 3 slots and identity 5 it grows to
// 6, leaving slots 3 and 4 null, which is why removal checks each one.
void SignalsManager::Register(size_t identity, std::shared_ptr<Engine::ListenerList> container) {
    constexpr size_t InitialCapacity = 128;
    container->Reserve(InitialCapacity);
    _containers.resize(std::max(_containers.size(), identity + 1));
    _containers[identity] = std::move(container);
}

bool SignalsManager::IsAllowed(size_t identity) const {
    return std::ranges::find(_allowedSignals, identity) != _allowedSignals.end();
}

bool SignalsManager::PassesGate(size_t identity) const {
    const auto gate = _gates.find(identity);
    return gate == _gates.end() || !gate->second.Owner.IsAlive() || gate->second.Admit();
}

} // namespace Vesperlock::inline General::inline Signals

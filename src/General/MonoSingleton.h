#pragma once

#include "Engine/Core/Component.h"

#include <typeinfo>

namespace Vesperlock::inline General {

[[noreturn]] void ThrowMissingInstance(const std::type_info& type);

/// A component that is reached through `Instance()`. The last one to wake wins.
template <class TSelf, class TBase = Engine::Component>
class MonoSingleton : public TBase {
public:
    /// False before one has woken, and again after it was destroyed.
    static bool HasInstance() { return _instance.Get() != nullptr; }

    static TSelf& Instance() {
        if (!HasInstance()) [[unlikely]] {
            ThrowMissingInstance(typeid(TSelf));
        }
        return *_instance;
    }

protected:
    void OnWake() override { _instance = static_cast<TSelf*>(this); }

private:
    static inline Engine::Handle<TSelf> _instance;
};

} // namespace Vesperlock::inline General

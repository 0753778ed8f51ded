#pragma once

#include "Engine/Core/Object.h"

#include <concepts>
#include <cstddef>

namespace Vesperlock::Engine {

namespace Detail {
[[noreturn]] void ThrowEmptyHandle();
}

/// A pointer that reads as empty once its target is gone. `T` is an `Object` or an interface that one implements.
/// Going through an empty handle raises an error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    Handle(T* target) : _target(target) {
        if (target != nullptr) {
            _lifetime = dynamic_cast<const Object&>(*target).Lifetime();
        }
    }

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!_lifetime.IsAlive()) [[unlikely]] {
            Detail::ThrowEmptyHandle();
        }
        return *_target;
    }

    explicit operator bool() const { return _lifetime.IsAlive(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace Vesperlock::Engine

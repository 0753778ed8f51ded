#pragma once

#include <cstdint>
#include <string>

namespace Vesperlock::Engine {

/// Tells whether one object still exists, and is safe to ask at any time. Empty by default.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return *_generation == _expected; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    static constexpr uint64_t Nothing = 0;

    const uint64_t* _generation = &Nothing;
    uint64_t _expected = 1;
};

/// The base of everything with an identity: what a handle can point at, and what can own a listener or a tween.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique for the run. Always negative, so it never meets a fixed key chosen by hand.
    int Hash() const { return _hash; }
    Engine::Lifetime Lifetime() const;
    /// How the log names this object.
    virtual std::string ToString() const;

    /// Changes whenever any object dies, which lets a list of listeners skip checking their owners.
    static uint64_t DeathCount() { return _deathCount; }

private:
    friend class Application;

    static inline uint64_t _deathCount = 0;
    static inline int _lastHash = 0;

    uint64_t* _generation;
    int _hash;
};

inline Lifetime Object::Lifetime() const {
    Engine::Lifetime lifetime;
    lifetime._generation = _generation;
    lifetime._expected = *_generation;
    return lifetime;
}

} // namespace Vesperlock::Engine

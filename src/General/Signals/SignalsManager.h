#pragma once

#include "Engine/Core/CallbackList.h"
#include "General/MonoSingleton.h"
#include "General/Signals/ISignal.h"

#include <functional>
#include <map>

namespace Vesperlock::inline General::inline Signals {

/// The game's synchronous bus. Handlers run in the order they subscribed, and all have run when `Send` returns.
/// A listener is a method on a receiver; the method's parameter says which signal it is for.
///
///     SignalsManager::Instance().AddListener<&Lamp::OnGameLoaded>(this);
class SignalsManager final : public MonoSingleton<SignalsManager> {
public:
    template <auto Handler>
    using SignalOf = typename Engine::MethodTraits<decltype(Handler)>::Argument;

    template <auto Handler>
    void AddListener(Engine::ReceiverOf<Handler>* receiver) {
        AddListener<SignalOf<Handler>, Handler>(receiver);
    }

    template <auto Handler>
    void RemoveListener(Engine::ReceiverOf<Handler>* receiver) {
        RemoveListener<SignalOf<Handler>, Handler>(receiver);
    }

    /// For a method that does not take the signal.
    template <Signal T, auto Handler>
    void AddListener(Engine::ReceiverOf<Handler>* receiver) {
        GetListenersContainer<T>().template Add<Handler>(receiver);
    }

    template <Signal T, auto Handler>
    void RemoveListener(Engine::ReceiverOf<Handler>* receiver) {
        GetListenersContainer<T>().template Remove<Handler>(receiver);
    }

    /// A closure that listens for as long as its owner lives.
    template <Signal T, class Closure>
    void AddListener(const Engine::Object* owner, Closure closure) {
        GetListenersContainer<T>().Add(owner, std::move(closure));
    }

    /// Removes all that `owner` listens to, of any type.
    void RemoveListeners(const Engine::Object* owner);

    /// An error in a handler ends the dispatch and reaches the sender.
    template <Signal T>
    void Send(T signal) {
        if ((_allowedSignals.empty() || IsAllowed(IdentityOf<T>())) &&
            (!std::derived_from<T, IGatedSignal> || PassesGate(IdentityOf<T>()))) {
            GetListenersContainer<T>().Raise(signal);
        }
    }

    /// While its owner lives, `admit` is asked once for each `T` sent; a refused one reaches no listener.
    template <std::derived_from<IGatedSignal> T>
    void SetGate(const Engine::Object* owner, std::function<bool()> admit) {
        _gates[IdentityOf<T>()] = {.Owner = owner->Lifetime(), .Admit = std::move(admit)};
    }

    /// Once a type is listed, only listed types are delivered.
    template <Signal T>
    void RegisterAllowedSignal() {
        _allowedSignals.push_back(IdentityOf<T>());
    }

    void CleanupAllowedSignals() { _allowedSignals.clear(); }

    Engine::WakeBand Band() const override { return Engine::WakeBand::First; }

private:
    struct Gate {
        Engine::Lifetime Owner;
        std::function<bool()> Admit;
    };

    template <class T>
    using ListenersContainer = Engine::CallbackList<T>;

    /// Signal types are numbered as they are first used, so that a container is found by index.
    template <class T>
    static size_t IdentityOf() {
        static const size_t identity = NextIdentity();
        return identity;
    }

    template <class T>
    ListenersContainer<T>& GetListenersContainer() {
        const size_t identity = IdentityOf<T>();
        if (identity >= _containers.size() || !_containers[identity]) [[unlikely]] {
            Register(identity, std::make_shared<ListenersContainer<T>>());
        }
        return static_cast<ListenersContainer<T>&>(*_containers[identity]);
    }

    static size_t NextIdentity();
    void Register(size_t identity, std::shared_ptr<Engine::ListenerList> container);
    bool IsAllowed(size_t identity) const;
    bool PassesGate(size_t identity) const;

    std::vector<std::shared_ptr<Engine::ListenerList>> _containers;
    std::vector<size_t> _allowedSignals;
    std::map<size_t, Gate> _gates;
};

} // namespace Vesperlock::inline General::inline Signals

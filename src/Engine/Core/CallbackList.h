#pragma once

#include "Engine/Core/ListenerList.h"

#include <type_traits>
#include <utility>

namespace Vesperlock::Engine {

/// What a pointer to a member function says of itself.
template <class Method>
struct MethodTraits;

template <class Result, class Class, class... Args>
struct MethodTraits<Result (Class::*)(Args...)> {
    using Receiver = Class;
};

template <class Result, class Class, class Arg>
struct MethodTraits<Result (Class::*)(Arg)> {
    using Receiver = Class;
    using Argument = std::remove_cvref_t<Arg>;
};

template <class Result, class Class, class... Args>
struct MethodTraits<Result (Class::*)(Args...) const> : MethodTraits<Result (Class::*)(Args...)> {};

template <auto Method>
using ReceiverOf = typename MethodTraits<decltype(Method)>::Receiver;

/// Callbacks that run in the order they were added, each until it is removed or its owner dies.
/// One removed during a dispatch is skipped, one added first runs in the next, and an error ends the dispatch.
///
///     item.OnCountChanged.Add<&Counter::Refresh>(this);
///     item.OnCountChanged.Remove<&Counter::Refresh>(this);
template <class... Args>
class CallbackList final : public ListenerList {
public:
    /// The method takes either the list's arguments or none.
    template <auto Method>
    void Add(ReceiverOf<Method>* receiver) {
        Append(ListenerFor<Method>(receiver), dynamic_cast<const Object&>(*receiver));
    }

    /// Removes the earliest equal listener, if there is one.
    template <auto Method>
    void Remove(ReceiverOf<Method>* receiver) {
        RemoveFirst(ListenerFor<Method>(receiver));
    }

    /// A closure has no equal: it stays until its owner dies or calls `RemoveAll`.
    template <class Closure>
    void Add(const Object* owner, Closure closure) {
        auto stored = std::make_shared<Closure>(std::move(closure));
        const Call call = [](void* target, const Args&... args) { (*static_cast<Closure*>(target))(args...); };
        const Listener listener{stored.get(), reinterpret_cast<void (*)()>(call)};
        Append(listener, *owner, std::move(stored));
    }

    void Raise(const Args&... args) {
        const Dispatch dispatch(*this);
        for (const Listener& listener : dispatch.Snapshot()) {
            if (dispatch.IsDue(listener)) [[likely]] {
                reinterpret_cast<Call>(listener.Call)(listener.Receiver, args...);
            }
        }
    }

private:
    using Call = void (*)(void*, const Args&...);

    template <auto Method>
    static void CallMethod(void* target, const Args&... args) {
        auto* receiver = static_cast<ReceiverOf<Method>*>(target);
        if constexpr (std::is_invocable_v<decltype(Method), ReceiverOf<Method>*, const Args&...>) {
            (receiver->*Method)(args...);
        } else {
            (receiver->*Method)();
        }
    }

    template <auto Method>
    static Listener ListenerFor(ReceiverOf<Method>* receiver) {
        return {receiver, reinterpret_cast<void (*)()>(&CallMethod<Method>)};
    }
};

} // namespace Vesperlock::Engine

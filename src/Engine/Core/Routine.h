#pragma once

#include "Engine/Core/Handle.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Vesperlock::Engine {

class RoutineRun;
class WaitInstruction;

/// A function that goes on across frames. It does nothing until a component starts it or another routine awaits it.
///
/// A stopped routine's locals are destroyed, so a scope guard is the way to release what it holds. Take parameters
/// by value, and do not write one as a capturing lambda: neither references nor captures survive the first wait.
class [[nodiscard]] Routine {
public:
    struct Promise;
    using promise_type = Promise;
    using Frame = std::coroutine_handle<Promise>;

    /// Suspends a routine until a wait step is done.
    struct StepAwaiter {
        WaitInstruction& Step;
        bool IsDone = false;

        bool await_ready() const { return IsDone; }
        void await_suspend(Frame frame) const;
        void await_resume() const {}
    };

    struct ReturnToCaller : std::suspend_always {
        static std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    struct Promise {
        Promise() = default;

        /// A member routine ends with its object, even when it was awaited by another object's routine.
        template <class Self, class... Args>
            requires std::derived_from<Self, Object>
        explicit Promise(Self& self, Args&... /*arguments*/) : Subject(self.Lifetime()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::optional<Lifetime> Subject;
        RoutineRun* Run = nullptr;
        Frame Caller;
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it at once, inside the caller; its error reaches the caller.
    static bool await_ready() { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A started routine. Safe to use after it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run);

    bool IsRunning() const;
    void Stop() const;

private:
    Handle<RoutineRun> _run;
};

} // namespace Vesperlock::Engine

namespace Vesperlock {
using Engine::Routine;
}

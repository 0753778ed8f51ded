#pragma once

namespace Vesperlock::Engine {

namespace Detail {
void AtEndOfRun(void (*release)());
void ReleaseRunState();
} // namespace Detail

/// The one `T` of this run: made on first use, destroyed when the application ends, after its scenes.
/// Whatever would be a static variable lives here, so that a second application in the process starts clean.
template <class T>
T& RunState() {
    static T* state = nullptr;
    if (state == nullptr) [[unlikely]] {
        state = new T();
        Detail::AtEndOfRun([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}

} // namespace Vesperlock::Engine

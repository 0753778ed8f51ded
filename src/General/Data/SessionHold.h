#pragma once

#include "General/Data/GameSessionData.h"

namespace Vesperlock::inline General::inline Data {

/// A hold on the session that ends with its scope, so a routine that is stopped or fails lets go of it.
///
///     const auto lock = SessionHold::Lock(Hash());
class [[nodiscard]] SessionHold {
public:
    static SessionHold Pause(int hash);
    static SessionHold Lock(int hash);
    static SessionHold LockInput(int hash);

    SessionHold() = default;
    SessionHold(SessionHold&& other) noexcept;
    /// Holds under one key are one hold: taking over such a hold keeps it.
    SessionHold& operator=(SessionHold&& other) noexcept;
    ~SessionHold() { Release(); }

    /// Lets go early. An error of a listener is logged.
    void Release();

private:
    using Operation = void (GameSessionData::*)(int);

    static SessionHold Take(int hash, Operation take, Operation release);

    Engine::Handle<GameSessionData> _session;
    Operation _release = nullptr;
    int _hash = 0;
};

} // namespace Vesperlock::inline General::inline Data

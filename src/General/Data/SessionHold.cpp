/*
 * Ties a pause, a lock or an input lock on the current session to the lifetime of an object. Each
 * factory gives Take a pair of member functions: the first is applied at once, the second is kept
 * for Release. A null session marks a hold with nothing to let go, as after a move.
 */
#include "General/Data/SessionHold.h"

#include "Engine/Core/Guard.h"

namespace Vesperlock::inline General::inline Data {

SessionHold SessionHold::Pause(int hash) {
    return Take(hash, &GameSessionData::Pause, &GameSessionData::Resume);
}

SessionHold SessionHold::Lock(int hash) {
    return Take(hash, &GameSessionData::Lock, &GameSessionData::Unlock);
}

SessionHold SessionHold::LockInput(int hash) {
    return Take(hash, &GameSessionData::LockInput, &GameSessionData::UnlockInput);
}

SessionHold SessionHold::Take(int hash, Operation take, Operation release) {
    SessionHold hold;
    hold._session = &GameSessionData::Current();
    hold._release = release;
    hold._hash = hash;
    // The members are set by now, so if this call throws, the destructor of hold still runs the
    // release.
    std::invoke(take, *hold._session, hash);
    return hold;
}

SessionHold::SessionHold(SessionHold&& other) noexcept
    : _session(std::exchange(other._session, nullptr)), _release(other._release), _hash(other._hash) {}

SessionHold& SessionHold::operator=(SessionHold&& other) noexcept {
    // With the same release and hash, releasing first would end the very hold that is being taken
    // over. Self-assignment keeps its hold for the same reason.
    if (!other._session || other._release != _release || other._hash != _hash) {
        Release();
    }
    _session = std::exchange(other._session, nullptr);
    _release = other._release;
    _hash = other._hash;
    return *this;
}

void SessionHold::Release() {
    // The session is cleared before the call, so a repeated or nested Release does nothing.
    if (GameSessionData* session = std::exchange(_session, nullptr).Get()) {
        Engine::Guard(session, [&] { std::invoke(_release, *session, _hash); });
    }
}

} // namespace Vesperlock::inline General::inline Data

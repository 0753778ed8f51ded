#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Math.h"

namespace Vesperlock::Match3::inline Data::inline Modifications {
class Match3Modification;
}

namespace Vesperlock::Match3::inline Data {

/// A goal of the running level.
class Match3RequirementData {
public:
    virtual ~Match3RequirementData() = default;

    /// Raised by every `SetCount`.
    Engine::CallbackList<> CountChanged;

    const Match3Modification* Modification = nullptr;
    /// Where the goal's icon is, written by its view: collected gems fly there.
    Vector3 Position{};

    /// How many are still wanted; below zero once more were collected.
    int Count() const { return _count; }
    void SetCount(int count) {
        _count = count;
        CountChanged.Raise();
    }

private:
    int _count = 0;
};

} // namespace Vesperlock::Match3::inline Data

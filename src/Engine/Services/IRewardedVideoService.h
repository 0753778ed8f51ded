#pragma once

#include "Engine/Core/Object.h"

#include <functional>

namespace Vesperlock::Engine {

/// Advertising that the player chooses to watch for a reward.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;

    /// Covers the game with a video, and calls back once if it was watched to the end and `owner` still lives.
    /// Does nothing while a video is showing.
    virtual void Show(const Object& owner, std::function<void()> onCompleted) = 0;
};

} // namespace Vesperlock::Engine

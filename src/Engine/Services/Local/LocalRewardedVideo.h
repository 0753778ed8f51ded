#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Services/IRewardedVideoService.h"

#include <string_view>

namespace Vesperlock::Engine {

class Scene;

/// Shows a placeholder card, in a scene of its own, where a video would play.
class LocalRewardedVideo final : public Object, public IRewardedVideoService {
public:
    static constexpr std::string_view CardPrefab = "video-placeholder";

    void Show(const Object& owner, std::function<void()> onCompleted) override;

private:
    Handle<Scene> _scene;
};

} // namespace Vesperlock::Engine

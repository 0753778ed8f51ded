/*
 * Plays the placeholder card in a scene added to the current world. When the card ends, one
 * callback unloads that scene and another, added under the caller's `owner`, reports the completed
 * video.
 */
#include "Engine/Services/Local/LocalRewardedVideo.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Prefabs.h"
#include "Engine/Core/World.h"
#include "Engine/Services/Local/PlaceholderVideo.h"

namespace Vesperlock::Engine {

void LocalRewardedVideo::Show(const Object& owner, std::function<void()> onCompleted) {
    // A set `_scene` marks a video in progress; a call made then is dropped together with its
    // `onCompleted`.
    if (_scene) {
        return;
    }
    const auto& card = Prefabs::Load({std::string(CardPrefab)}).Result()->GetComponent<PlaceholderVideo>();
    _scene = &World::Current().AddScene(std::make_unique<SceneObject>("RewardedVideo"));
    auto& video = Instantiate(card, _scene->Root());
    video.OnEnded.Add(this, [this] { World::Current().Unload(*_scene); });
    video.OnEnded.Add(&owner, std::move(onCompleted));
}

} // namespace Vesperlock::Engine

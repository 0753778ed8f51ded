#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "General/Data/BaseData.h"

#include <optional>

namespace Vesperlock::Engine {
class SkeletonData;
class Sprite;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {

enum class MonsterState { Idle = 0, Alive = 1 };

/// A monster that roams the map and returns some time after a defeat. Nothing of it is saved.
class MonsterData final : public BaseData {
public:
    static void Describe(Engine::Schema<MonsterData>& schema);

    const std::string& Name() const { return _name; }
    const std::string& DescriptionTerm() const { return _descriptionTerm; }
    const Engine::Sprite* Icon() const { return _icon; }
    /// Shown beside the fight dialog.
    int ActorId() const { return _actorId; }
    /// Where it is fought.
    int LocationId() const { return _locationId; }
    const Engine::SkeletonData* SkeletalAsset() const { return _skeletalAsset; }
    const std::string& Skin() const { return _skin; }
    const std::string& Animation() const { return _animation; }

    /// Where the monster's view last stood on the map.
    Vector3 Position() const { return _position; }
    void SetPosition(Vector3 position) { _position = position; }
    /// The last defeat of this run.
    std::optional<Engine::UnixTime> KillDate() const { return _killDate; }
    void SetKillDate(Engine::UnixTime date) { _killDate = date; }
    bool IsAlive() const { return !_killDate || Engine::Time::UtcNow() - *_killDate >= _deathTime; }

private:
    std::string _name;
    std::string _descriptionTerm;
    const Engine::Sprite* _icon = nullptr;
    int _actorId = 0;
    int _locationId = 0;
    float _deathTime = 0;
    const Engine::SkeletonData* _skeletalAsset = nullptr;
    std::string _skin;
    std::string _animation;

    Vector3 _position{};
    std::optional<Engine::UnixTime> _killDate;
};

} // namespace Vesperlock::inline General::inline Data

#pragma once

#include "General/Config/ConfigData.h"

namespace Vesperlock::HiddenObjects::inline Data {

/// The tuning of the rooms. Times are in seconds.
class HiddenObjectsConfig final : public ConfigData {
public:
    static void Describe(Engine::Schema<HiddenObjectsConfig>& schema);
    static const HiddenObjectsConfig& Current();

    /// Authored with the tuning; the rooms choose their layouts by progress alone.
    int PresetsSegmentLength() const { return _presetsSegmentLenght; }
    /// The most objects listed at once, and the number of the list's slots.
    int SearchObjectsCount() const { return _searchObjectsCount; }
    /// How long a miss counts toward the penalty.
    float MissLifeTime() const { return _missLifeTime; }
    /// Live misses that cost `PenaltyTime` off the timer.
    int PenaltyMissesCount() const { return _penaltyMissesCount; }
    float PenaltyTime() const { return _penaltyTime; }
    /// The brightness pulse that the pointer booster asks of an object.
    float HighlightDuration() const { return _highlightDuration; }
    int PointerBoosterId() const { return _pointerBoosterId; }
    int CompassBoosterId() const { return _compassBoosterId; }
    float CompassBoosterDuration() const { return _compassBoosterDuration; }
    /// Authored with the tuning; the bomb booster carries its own id.
    int BombBoosterId() const { return _bombBoosterId; }
    /// How far the found sound's pitch rises over a room, from its first find to its last.
    float PickDeltaPitch() const { return _pickDeltaPitch; }
    /// Authored with the tuning; the rules and the miss effect play the sounds that their scenes name.
    int HiddenObjectFoundAudioRecordId() const { return _hiddenObjectFoundAudioRecordId; }
    int HiddenObjectMissAudioRecordId() const { return _hiddenObjectMissAudioRecordId; }

private:
    int _presetsSegmentLenght = 0;
    int _searchObjectsCount = 0;
    float _missLifeTime = 3;
    int _penaltyMissesCount = 4;
    float _penaltyTime = 15;
    float _highlightDuration = 1;
    int _pointerBoosterId = 0;
    int _compassBoosterId = 0;
    float _compassBoosterDuration = 15;
    int _bombBoosterId = 0;
    float _pickDeltaPitch = 0;
    int _hiddenObjectFoundAudioRecordId = 0;
    int _hiddenObjectMissAudioRecordId = 0;
};

} // namespace Vesperlock::HiddenObjects::inline Data

#pragma once

#include "General/Config/ConfigData.h"

namespace Vesperlock::Links::inline Data {

/// The tuning of the Links puzzle.
class LinksConfig final : public ConfigData {
public:
    static void Describe(Engine::Schema<LinksConfig>& schema);
    static const LinksConfig& Current();

    /// How many presets before the last one repeat once the list is exhausted.
    int PresetsSegmentLength() const { return _presetsSegmentLenght; }
    int LensBoosterId() const { return _lensBoosterId; }
    int PickSoundRecordId() const { return _pickSoundRecordId; }
    int SwapSoundRecordId() const { return _swapSoundRecordId; }
    int SolvedSoundRecordId() const { return _solvedSoundRecordId; }

private:
    int _presetsSegmentLenght = 1;
    int _lensBoosterId = 0;
    int _pickSoundRecordId = 0;
    int _swapSoundRecordId = 0;
    int _solvedSoundRecordId = 0;
};

} // namespace Vesperlock::Links::inline Data

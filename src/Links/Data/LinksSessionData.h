#pragma once

#include "General/Data/SessionData.h"

namespace Vesperlock::Links::inline Data {

class LinksLevelPreset;

/// The preset of the current play, kept until the next load.
class LinksSessionData final : public SessionData {
public:
    static LinksSessionData& Current();

    const LinksLevelPreset* LevelPreset = nullptr;
};

} // namespace Vesperlock::Links::inline Data

#pragma once

#include "General/Systems/System.h"

#include <string>

namespace Vesperlock::inline General::inline Data {
class QuestData;
}

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

/// The first session's first quest: taking it on, then the way to its building and into its location.
class FirstRunTutorialSystem final : public System {
public:
    /// Held from the quest's confirmation until the camera has brought its building into view.
    static constexpr int InputLockKey = 2001;

    static void Describe(Engine::Schema<FirstRunTutorialSystem>& schema);

private:
    void OnEnable() override;
    Routine Instructions(const QuestData& questData);

    int _questId = 0;
    int _buildingId = 0;
    std::string _message00Term;
    std::string _message01Term;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials

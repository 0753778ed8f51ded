#pragma once

#include "General/Systems/System.h"

#include <string>

namespace Vesperlock::inline General::inline Signals {
struct ItemStateChangedSignal;
}

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

/// When the player holds one of a wear item, leads to the avatar's wardrobe to put it on.
class NewWearTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<NewWearTutorialSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnItemStateChanged(const ItemStateChangedSignal& signal);
    Routine Instructions();

    int _itemId = 0;
    std::string _message00Term;
    std::string _message01Term;
    std::string _message02Term;
    std::string _message03Term;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials

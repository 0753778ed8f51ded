#pragma once

#include "General/Data/BaseData.h"

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::inline General::inline Data {

/// A way of listing the objects to find.
class HintsModeData final : public BaseData {
public:
    static void Describe(Engine::Schema<HintsModeData>& schema);

    const Engine::Sprite* Icon() const { return _icon; }
    int MinimalLocationLevel() const { return _minimalLocationLevel; }
    /// The weight in the draw that follows a win.
    float Chance() const { return _chance; }

private:
    const Engine::Sprite* _icon = nullptr;
    int _minimalLocationLevel = 0;
    float _chance = 0;
};

} // namespace Vesperlock::inline General::inline Data

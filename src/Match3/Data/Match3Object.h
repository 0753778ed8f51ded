#pragma once

#include "Engine/Content/Asset.h"
#include "Match3/Data/Api/Match3Layer.h"
#include "Match3/Data/Modifications/Match3Modification.h"

#include <vector>

namespace Vesperlock::Match3::inline Data {

/// What a level places on a cell or a generator produces: a layer and modifications.
class Match3Object final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<Match3Object>& schema);

    Match3Layer Layer() const { return _layer; }
    const std::vector<const Match3Modification*>& Modifications() const { return _modifications; }

    /// The first modification whose class is exactly `T`: a random gem is no gem here.
    template <class T>
    const T* GetModification() const {
        for (const Match3Modification* modification : _modifications) {
            if (typeid(*modification) == typeid(T)) {
                return static_cast<const T*>(modification);
            }
        }
        return nullptr;
    }

private:
    Match3Layer _layer = Match3Layer::Foreground;
    std::vector<const Match3Modification*> _modifications;
};

} // namespace Vesperlock::Match3::inline Data

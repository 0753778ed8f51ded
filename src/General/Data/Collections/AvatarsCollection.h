/*
 * Serves avatar records either singly by id or together, by filling a vector that the caller
 * supplies, with no filter applied.
 */
#pragma once

#include "General/Data/AvatarData.h"
#include "General/Data/Collection.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class AvatarsCollection final : public Collection<AvatarsCollection, AvatarData> {
public:
    AvatarData* GetAvatarById(int id) const { return FindById(id); }
    void GetAvatars(std::vector<AvatarData*>& set) const { GetElements(set); }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections

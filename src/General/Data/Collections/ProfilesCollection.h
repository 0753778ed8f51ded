#pragma once

#include "General/Data/Collection.h"
#include "General/Data/List.h"
#include "General/Data/ProfileData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

/// Holds the one profile, which it loads as it wakes: `DatabaseManager` must come before it in the scene.
class ProfilesCollection final : public Collection<ProfilesCollection, ProfileData, List<ProfileData*>> {
public:
    /// Three groups of four letters and digits.
    static std::string GenerateUserId();

    ProfileData& GetActiveProfile() const;

private:
    void OnWake() override;
};

} // namespace Vesperlock::inline General::inline Data::inline Collections

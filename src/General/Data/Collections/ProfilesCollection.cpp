/*
 * Creates and loads the single profile on waking, serves it as the active one, and generates user
 * ids.
 */
#include "General/Data/Collections/ProfilesCollection.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

std::string ProfilesCollection::GenerateUserId() {
    // The factor keeps six decimals of the clock in the seed: 1.5 becomes 1500000.
    Engine::Random random(static_cast<int64_t>(Engine::Time::UtcNow() * 1e6));
    std::string id = "....-....-....";
    for (char& place : id) {
        if (place != '-') {
            const bool isLetter = random.Range(0, 2) == 1;
            place = static_cast<char>(isLetter ? 'A' + random.Range(0, 25) : '0' + random.Range(0, 9));
        }
    }
    return id;
}

ProfileData& ProfilesCollection::GetActiveProfile() const {
    if (RecordsCount() == 0) {
        throw Engine::Error("No active profile!");
    }
    return **Records().begin();
}

void ProfilesCollection::OnWake() {
    Collection::OnWake();
    ProfileData* profile = Spawn();
    // Loaded before `Add`, so the profile enters the registry already filled.
    profile->LoadDynamicData();
    Add(profile);
}

} // namespace Vesperlock::inline General::inline Data::inline Collections

/*
 * Answers requests for one text parameter with a translated form chosen by the current profile's
 * avatar, and is registered as a provider only between enable and disable.
 */
#include "General/Localization/LocalizationParams.h"

#include "Engine/Localization/Localization.h"
#include "General/Data/Collections/AvatarsCollection.h"
#include "General/Data/ProfileData.h"

namespace Vesperlock::inline General::inline Localization {

std::optional<std::string> LocalizationParams::GetParameterValue(std::string_view name) {
    if (name != ParameterPlayer) {
        return std::nullopt;
    }
    // A new profile has no avatar until the game has loaded.
    const AvatarData* avatar = AvatarsCollection::Instance().GetAvatarById(_profileData->Avatar());
    // Without an avatar the male form is used.
    const bool isFemale = avatar != nullptr && avatar->Gender() == Gender::Female;
    return Engine::Localization::Translate(isFemale ? ParameterGenderFemale : ParameterGenderMale);
}

void LocalizationParams::OnEnable() {
    // Set before registering, since a lookup dereferences it.
    _profileData = &ProfileData::Current();
    Engine::Localization::AddParameterProvider(*this);
}

void LocalizationParams::OnDisable() {
    Engine::Localization::RemoveParameterProvider(*this);
}

} // namespace Vesperlock::inline General::inline Localization

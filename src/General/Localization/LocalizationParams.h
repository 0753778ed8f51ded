#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Localization/Parameters.h"

namespace Vesperlock::inline General::inline Data {
class ProfileData;
}

namespace Vesperlock::inline General::inline Localization {

/// Fills `{Player}` in every text with a form of address that suits the avatar's gender.
class LocalizationParams final : public Engine::Component, public Engine::IParameterProvider {
public:
    static constexpr std::string_view ParameterPlayer = "Player";
    static constexpr std::string_view ParameterGenderMale = "Gender.Male";
    static constexpr std::string_view ParameterGenderFemale = "Gender.Female";

    std::optional<std::string> GetParameterValue(std::string_view name) override;

    Engine::WakeBand Band() const override { return Engine::WakeBand::Last; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Handle<ProfileData> _profileData;
};

} // namespace Vesperlock::inline General::inline Localization

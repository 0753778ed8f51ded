#pragma once

#include "Engine/Core/CallbackList.h"
#include "General/Data/Rows.h"
#include "General/Data/SavedTime.h"

namespace Vesperlock::inline General::inline Signals {
struct ProfileModifiedSignal;
}

namespace Vesperlock::inline General::inline Data {

/// The player as a person. Everything but the level is saved as soon as it is set; times are UTC, to the second.
class ProfileData final : public Engine::Object {
public:
    /// How every saved date of the profile is written and read, in UTC and whatever the device's culture.
    static constexpr std::string_view DateTimeFormat = "dd/MM/yyyy HH:mm:ss";

    /// The active profile, which is the same object for the whole run.
    static ProfileData& Current();

    Engine::CallbackList<> OnLevelChanged;
    Engine::CallbackList<> OnLevelProgressChanged;

    /// Reads the saved row, or inserts a new player's, and makes its language the current one.
    void LoadDynamicData();

    const std::string& UID() const { return _dynamicData.UID; }
    void SetUID(std::string uid);
    const std::string& Nick() const { return _dynamicData.Nick; }
    void SetNick(std::string nick);
    /// The number of runs so far.
    int Session() const { return _dynamicData.Session; }
    void SetSession(int session);
    int Avatar() const { return _dynamicData.Avatar; }
    /// Announces nothing: whoever lets the player choose sends `ProfileModifiedSignal`.
    void SetAvatar(int avatarId);

    Engine::UnixTime EnergyChangeTime() const { return SavedTime::Parse(_dynamicData.EnergyChargeTime); }
    void SetEnergyChangeTime(Engine::UnixTime time) { SetTime(_dynamicData.EnergyChargeTime, time); }
    Engine::UnixTime FirstRunTime() const { return SavedTime::Parse(_dynamicData.FirstRunTime); }
    void SetFirstRunTime(Engine::UnixTime time) { SetTime(_dynamicData.FirstRunTime, time); }
    Engine::UnixTime LastRunTime() const { return SavedTime::Parse(_dynamicData.LastRunTime); }
    void SetLastRunTime(Engine::UnixTime time) { SetTime(_dynamicData.LastRunTime, time); }
    Engine::UnixTime LastFreeRouletteTurnTime() const {
        return SavedTime::Parse(_dynamicData.LastFreeRouletteTurnTime);
    }
    void SetLastFreeRouletteTurnTime(Engine::UnixTime time) { SetTime(_dynamicData.LastFreeRouletteTurnTime, time); }

    // The setters of the wear slots and the settings send `ProfileModifiedSignal`. An empty slot is 0.
    int WearHairItemId() const { return _dynamicData.WearHairItemId; }
    void SetWearHairItemId(int id) { SetWear(_dynamicData.WearHairItemId, id); }
    int WearHatItemId() const { return _dynamicData.WearHatItemId; }
    void SetWearHatItemId(int id) { SetWear(_dynamicData.WearHatItemId, id); }
    int WearGlassesItemId() const { return _dynamicData.WearGlassesItemId; }
    void SetWearGlassesItemId(int id) { SetWear(_dynamicData.WearGlassesItemId, id); }
    int WearShirtItemId() const { return _dynamicData.WearShirtItemId; }
    void SetWearShirtItemId(int id) { SetWear(_dynamicData.WearShirtItemId, id); }
    int WearEarringsItemId() const { return _dynamicData.WearEarringsItemId; }
    void SetWearEarringsItemId(int id) { SetWear(_dynamicData.WearEarringsItemId, id); }
    int WearTattooItemId() const { return _dynamicData.WearTattooItemId; }
    void SetWearTattooItemId(int id) { SetWear(_dynamicData.WearTattooItemId, id); }
    int WearBeedsItemId() const { return _dynamicData.WearBeedsItemId; }
    void SetWearBeedsItemId(int id) { SetWear(_dynamicData.WearBeedsItemId, id); }
    int WearFacehairItemId() const { return _dynamicData.WearFacehairItemId; }
    void SetWearFacehairItemId(int id) { SetWear(_dynamicData.WearFacehairItemId, id); }

    const std::string& LanguageCode() const { return _dynamicData.LanguageCode; }
    /// Also switches the texts to that language.
    void SetLanguageCode(std::string code);
    bool PlaySounds() const { return _dynamicData.PlaySounds != 0; }
    void SetPlaySounds(bool play);
    bool PlayMusic() const { return _dynamicData.PlayMusic != 0; }
    void SetPlayMusic(bool play);

    /// Counted from 0, and derived from the experience at each start.
    int Level() const { return _level; }
    void SetLevel(int level);
    float LevelProgress() const { return _levelProgress; }
    void SetLevelProgress(float progress);

private:
    void SetTime(std::string& column, Engine::UnixTime time);
    void SetWear(int& slot, int id);
    void AnnounceAndSave(const ProfileModifiedSignal& signal);
    void Save();

    Rows::Profiles _dynamicData;
    int _level = 0;
    float _levelProgress = 0;
};

} // namespace Vesperlock::inline General::inline Data

/*
 * Keeps the player's profile as one database row in memory and writes it back after every change
 * to it. `LoadDynamicData` has to run first, as it fills the row that the getters read and `Save`
 * writes. Setters for settings and wear slots go through `AnnounceAndSave`, the others save
 * without a signal. The level and its progress lie outside the row and only raise callbacks or
 * signals.
 */
#include "General/Data/ProfileData.h"

#include "Engine/Core/Application.h"
#include "Engine/Localization/Localization.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Managers/DatabaseManager.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Data {

namespace {

// Both the lookup and the insert use this key; with another value an existing profile would not be
// found and a new one would be started.
constexpr int ProfileId = 1;
// Has to stay in `DateTimeFormat`, because the time getters parse it like any saved date.
constexpr const char* LongAgo = "01/01/2020 00:00:00";

// Cuts the region off first: "uk-UA" becomes "uk" and gives "ru", while "de" or an empty string
// gives "en".
std::string LanguageFor(std::string_view deviceLanguage) {
    const std::string_view language = deviceLanguage.substr(0, deviceLanguage.find_first_of("-_"));
    return language == "ru" || language == "uk" || language == "be" ? "ru" : "en";
}

Rows::Profiles NewProfile() {
    // Taken once, so that the first and the last run of a new player are the same moment.
    const std::string now = SavedTime::Format(Engine::Time::UtcNow());
    return {
        .Id = ProfileId,
        .UID = ProfilesCollection::GenerateUserId(),
        .Nick = "Searcher",
        .EnergyChargeTime = LongAgo,
        .FirstRunTime = now,
        .LastRunTime = now,
        .LastFreeRouletteTurnTime = LongAgo,
        .LanguageCode = LanguageFor(Engine::Application::Current().Environment().DeviceLanguage),
        .PlaySounds = 1,
        .PlayMusic = 1,
    };
}

} // namespace

ProfileData& ProfileData::Current() {
    return ProfilesCollection::Instance().GetActiveProfile();
}

void ProfileData::LoadDynamicData() {
    if (auto saved = DatabaseManager::Instance().SelectRecord<Rows::Profiles>(ProfileId)) {
        _dynamicData = std::move(*saved);
    } else {
        _dynamicData = NewProfile();
        DatabaseManager::Instance().InsertRecord(_dynamicData);
    }
    // The player's choice of language is kept nowhere but in this row.
    Engine::Localization::SetCurrentLanguage(LanguageCode());
}

void ProfileData::SetUID(std::string uid) {
    _dynamicData.UID = std::move(uid);
    Save();
}

void ProfileData::SetNick(std::string nick) {
    _dynamicData.Nick = std::move(nick);
    Save();
}

void ProfileData::SetSession(int session) {
    _dynamicData.Session = session;
    Save();
}

void ProfileData::SetAvatar(int avatarId) {
    _dynamicData.Avatar = avatarId;
    Save();
}

void ProfileData::SetLanguageCode(std::string code) {
    // Comes before the signal, so that the new language is already current when it is sent, and
    // before `code` is moved from.
    Engine::Localization::SetCurrentLanguage(code);
    _dynamicData.LanguageCode = std::move(code);
    AnnounceAndSave({.LanguageChanged = true});
}

void ProfileData::SetPlaySounds(bool play) {
    _dynamicData.PlaySounds = play ? 1 : 0;
    AnnounceAndSave({.SoundChanged = true});
}

void ProfileData::SetPlayMusic(bool play) {
    _dynamicData.PlayMusic = play ? 1 : 0;
    AnnounceAndSave({.MusicChanged = true});
}

void ProfileData::SetLevel(int level) {
    // The new level is stored before the comparison, so callbacks already read it. Going from 3 to
    // 4 notifies; setting 4 again does nothing.
    if (std::exchange(_level, level) != level) {
        OnLevelChanged.Raise();
        SignalsManager::Instance().Send(PlayerLevelChanged{.Level = level});
    }
}

void ProfileData::SetLevelProgress(float progress) {
    _levelProgress = progress;
    OnLevelProgressChanged.Raise();
}

// `column` must be a string inside `_dynamicData`, since that row is what `Save` writes.
void ProfileData::SetTime(std::string& column, Engine::UnixTime time) {
    column = SavedTime::Format(time);
    Save();
}

void ProfileData::SetWear(int& slot, int id) {
    slot = id;
    AnnounceAndSave({.WearChanged = true});
}

void ProfileData::AnnounceAndSave(const ProfileModifiedSignal& signal) {
    SignalsManager::Instance().Send(signal);
    Save();
}

void ProfileData::Save() {
    DatabaseManager::Instance().UpdateRecord(_dynamicData);
}

} // namespace Vesperlock::inline General::inline Data

/*
 * Carries out what a card does once it is open. Use is the way in for callers: it asks for the
 * card's sound, runs the Apply of the concrete type and then reports the card as used. Apply
 * changes only shared state outside the asset, such as the health values of the fight, the timer
 * of the active location, the count of mistakes or the drops. The assets themselves stay constant,
 * which lets many cards point to one.
 */
#include "MonsterFight/Data/MonsterFightCardTypeData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/Items/ItemData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/SoundSignals.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

#include <algorithm>

namespace Vesperlock::MonsterFight::inline Data {
namespace {

constexpr float UseSoundDelay = 0.1f;

} // namespace

void MonsterFightCardTypeData::Describe(Engine::Schema<MonsterFightCardTypeData>& schema) {
    schema.Field("icon", &MonsterFightCardTypeData::_icon);
    schema.Field("background", &MonsterFightCardTypeData::_background);
    schema.Field("power", &MonsterFightCardTypeData::_power).AtLeast(0);
    schema.Id<AudioRecordData>("useAudioRecordId", &MonsterFightCardTypeData::_useAudioRecordId);
}

// The used signal goes last, so its listeners read the health, timer and mistakes that Apply has
// already changed.
void MonsterFightCardTypeData::Use() const {
    SignalsManager::Instance().Send(PlaySoundSignal{.AudioRecordId = _useAudioRecordId, .Delay = UseSoundDelay});
    Apply();
    SignalsManager::Instance().Send(MonsterFightCardUsedSignal{});
}

void MonsterFightAttackCardTypeData::Apply() const {
    MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    // With 5 health left and a power of 8, the result is 0 rather than -3, and the setter
    // announces a change of -5.
    fight.SetMonsterHealth(std::max(0, fight.MonsterHealth() - Power()));
    SignalsManager::Instance().Send(MonsterFightHitSignal{});
}

void MonsterFightDefenseCardTypeData::Apply() const {
    MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    // The monster grows stronger through its health; the shield is shown but never raised.
    fight.SetMonsterHealth(fight.MonsterHealth() + Power());
    ++GameSessionData::Current().LocationMistakes;
    SignalsManager::Instance().Send(MonsterFightProtectSignal{});
}

void MonsterFightHealthPotionCardTypeData::Describe(Engine::Schema<MonsterFightHealthPotionCardTypeData>& schema) {
    // Base brings in the icon, background, power and sound id, which are private to the base
    // class.
    schema.Base<MonsterFightCardTypeData>();
    schema.Field("healMonster", &MonsterFightHealthPotionCardTypeData::_healMonster).Optional();
}

void MonsterFightHealthPotionCardTypeData::Apply() const {
    MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    // Healing the player ends here: it counts no mistake and sends no heal signal, only the
    // setter's change of stats.
    if (!_healMonster) {
        fight.SetPlayerHealth(fight.PlayerHealth() + Power());
        return;
    }
    fight.SetMonsterHealth(fight.MonsterHealth() + Power());
    SignalsManager::Instance().Send(MonsterFightHealSignal{});
    ++GameSessionData::Current().LocationMistakes;
}

void MonsterFightTimeCardTypeData::Apply() const {
    LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    // With 12.5 seconds left and a power of 20, the timer stops at 0 instead of -7.5.
    location.SetTimer(std::max(0.0f, location.Timer() - static_cast<float>(Power())));
    ++GameSessionData::Current().LocationMistakes;
}

void MonsterFightBonusCardTypeData::Describe(Engine::Schema<MonsterFightBonusCardTypeData>& schema) {
    schema.Base<MonsterFightCardTypeData>();
    schema.Id<ItemData>("bonusItemId", &MonsterFightBonusCardTypeData::_bonusItemId);
    schema.Field("count", &MonsterFightBonusCardTypeData::_count).AtLeast(1);
}

void MonsterFightBonusCardTypeData::Apply() const {
    // Power plays no part here; the amount is _count, which the schema keeps at 1 or more.
    DropCollection::Instance().Grant(_bonusItemId, _count, "Found while fight with monster", Delivery::Shown);
}

} // namespace Vesperlock::MonsterFight::inline Data

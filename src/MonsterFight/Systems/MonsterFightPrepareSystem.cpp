/*
 * Builds the fight's field from a preset in one routine: cards into the shared collection,
 * starting values into the session, then random card types. The ready signal goes out last,
 * because its listeners may rely on all of that being in place.
 */
#include "MonsterFight/Systems/MonsterFightPrepareSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"
#include "MonsterFight/Data/MonsterFightFieldPresetData.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

namespace Vesperlock::MonsterFight::inline Systems {

void MonsterFightPrepareSystem::Describe(Engine::Schema<MonsterFightPrepareSystem>& schema) {
    schema.Field("fieldPreset", &MonsterFightPrepareSystem::_fieldPreset);
}

void MonsterFightPrepareSystem::OnWake() {
    StartRoutine(ExecuteInstructions());
}

Routine MonsterFightPrepareSystem::ExecuteInstructions() {
    co_await NextFrame();
    MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    MonsterFightCardsCollection& cards = MonsterFightCardsCollection::Instance();
    fight.FieldPreset = _fieldPreset;
    // Holds the cards that have no type dealt yet; it shrinks as types are handed out.
    _cards.clear();
    for (int column = 0; column < _fieldPreset->Columns(); ++column) {
        // The rows are counted per column, so columns may differ in length: sizes 3 and 2 give
        // five cards, the last at {1, 1}.
        for (int row = 0; row < static_cast<int>(_fieldPreset->Field()[column].size()); ++row) {
            MonsterFightCardData* card = cards.Spawn();
            card->GridPosition = {column, row};
            cards.Add(card);
            _cards.push_back(card);
        }
    }

    // MonsterFightCheckSystem listens for value changes only after the ready signal, so these
    // writes are not judged as moves of the fight.
    fight.SetMonsterShield(0);
    fight.SetMonsterHealth(_fieldPreset->MonsterHealth());
    fight.SetPlayerHealth(_fieldPreset->PlayerHealth());

    for (const MonsterFightFieldPresetData::CardType& entry : _fieldPreset->CardTypes()) {
        // Stops early when the cards run out, so surplus types in the preset are dropped.
        for (int dealt = 0; dealt < entry.Count && !_cards.empty(); ++dealt) {
            const int index = Engine::Random::Shared().Range(0, static_cast<int>(_cards.size()));
            _cards[index]->CardTypeData = entry.TypeData;
            // Taking the card off the list keeps a later type from overwriting this one.
            _cards.erase(_cards.begin() + index);
        }
    }
    SignalsManager::Instance().Send(MonsterFightFieldReadySignal{});
}

} // namespace Vesperlock::MonsterFight::inline Systems

#include "Match3/Systems/Match3SwapSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/SoundSignals.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Match3Events.h"
#include "Match3/Signals/Match3Signals.h"

#include <algorithm>

namespace Vesperlock::Match3::inline Systems {
namespace {

/// Only orthogonal neighbours swap.
constexpr float NeighbourDistance = 1.1f;

bool IsMulticolor(const Match3ObjectData* object) {
    return object->ActiveModification()->Is<Match3MulticolorModification>();
}

auto WhileLocked(const Match3ObjectData* alpha, const Match3ObjectData* beta) {
    return WaitWhile([alpha, beta] { return alpha->IsLocked() || beta->IsLocked(); });
}

} // namespace

void Match3SwapSystem::Describe(Engine::Schema<Match3SwapSystem>& schema) {
    schema.Id<AudioRecordData>("swapErrorAudioRecordId", &Match3SwapSystem::_swapErrorAudioRecordId);
    schema.Field("megaModification", &Match3SwapSystem::_megaModification);
}

void Match3SwapSystem::OnEnable() {
    Match3ObjectData::OnAnyObjectSelectedStateChanged().Add<&Match3SwapSystem::OnAnyObjectSelectedStateChanged>(this);
    Match3Events::OnCombinationFound().Add<&Match3SwapSystem::OnCombinationFound>(this);
}

void Match3SwapSystem::OnDisable() {
    Match3ObjectData::OnAnyObjectSelectedStateChanged().Remove<&Match3SwapSystem::OnAnyObjectSelectedStateChanged>(
        this);
    Match3Events::OnCombinationFound().Remove<&Match3SwapSystem::OnCombinationFound>(this);
}

void Match3SwapSystem::OnAnyObjectSelectedStateChanged(Match3ObjectData* record) {
    if (record->IsSelected()) {
        StartRoutine(Execute());
    }
}

Routine Match3SwapSystem::Execute() {
    Match3ObjectsCollection::Instance().GetSelectedObjects(_selectedObjects);
    if (_selectedObjects.Count() < 2) {
        co_return;
    }
    GameSessionData& game = GameSessionData::Current();
    game.LocationMoves += 1;
    _selectedObjectsList.clear();
    for (Match3ObjectData* object : _selectedObjects) {
        _selectedObjectsList.push_back(object);
    }
    // Each deselection restamps the activity, so the one deselected last comes first.
    for (Match3ObjectData* object : _selectedObjectsList) {
        object->SetSelected(false);
    }
    std::ranges::stable_sort(_selectedObjectsList, std::greater{}, &Match3ObjectData::ActivityIndex);
    Match3ObjectData* alpha = _selectedObjectsList[0];
    Match3ObjectData* beta = _selectedObjectsList[1];

    const Vector2Int a = alpha->GridPosition();
    const Vector2Int b = beta->GridPosition();
    if (glm::length(Vector2(a - b)) >= NeighbourDistance) {
        co_return;
    }
    _combinationFound = false;
    alpha->IsSwapped = true;
    beta->IsSwapped = true;
    alpha->SwapTargetObjectId = beta->Id();
    beta->SwapTargetObjectId = alpha->Id();
    alpha->SetGridPosition(b);
    beta->SetGridPosition(a);
    SignalsManager::Instance().Send(Match3SwapSignal{});

    const bool isSpecial = (alpha->ActiveModification()->IsExplosive() && beta->ActiveModification()->IsExplosive()) ||
                           IsMulticolor(alpha) || IsMulticolor(beta);
    if (isSpecial) {
        co_await SetOff(alpha, beta);
        co_return;
    }
    co_await WhileLocked(alpha, beta);
    for (int frame = 0; frame < 3; ++frame) {
        co_await NextFrame();
    }
    // Nor does it go back once either gem has moved on, by a hasty second swap or a fall: that would stack two
    // objects on one cell.
    if (_combinationFound || alpha->GridPosition() != b || beta->GridPosition() != a) {
        co_return;
    }
    alpha->SetGridPosition(a);
    beta->SetGridPosition(b);
    alpha->IsSwapped = false;
    beta->IsSwapped = false;
    SignalsManager::Instance().Send(PlaySoundSignal{.AudioRecordId = _swapErrorAudioRecordId});
    game.LocationMistakes += 1;
}

Routine Match3SwapSystem::SetOff(Match3ObjectData* alpha, Match3ObjectData* beta) {
    // Decided by the modifications after the exchange, before either object has stopped.
    const bool bothExplosive = alpha->ActiveModification()->IsExplosive() && beta->ActiveModification()->IsExplosive();
    const bool alphaMulticolor = IsMulticolor(alpha);
    const bool betaMulticolor = IsMulticolor(beta);
    co_await WhileLocked(alpha, beta);
    // A blast may have destroyed either of them meanwhile: what is gone is not set off, nor made a mega.
    const auto& objects = Match3ObjectsCollection::Instance();
    const auto breakIfThere = [&objects](Match3ObjectData* object) {
        if (objects.HasObject(object)) {
            SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = object});
        }
    };
    if (bothExplosive) {
        breakIfThere(alpha);
        breakIfThere(beta);
    } else if (alphaMulticolor && betaMulticolor && objects.HasObject(alpha) && objects.HasObject(beta)) {
        beta->RemoveModification<Match3MulticolorModification>();
        alpha->AddModification(_megaModification);
        // Its view punches the new mega and holds it meanwhile, and would ignore a break sent now: the mega would
        // stay for good, a cell that neither moves nor can be touched.
        co_await WaitWhile([alpha] { return alpha->IsLocked(); });
        breakIfThere(alpha);
    } else {
        breakIfThere(alphaMulticolor ? alpha : beta);
        if (alphaMulticolor && betaMulticolor) {
            breakIfThere(beta);
        }
    }
}

} // namespace Vesperlock::Match3::inline Systems

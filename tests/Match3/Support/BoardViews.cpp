/*
 * Turns object callbacks and signals into timed animations whose ends change the board, as views
 * would. Requests mostly pass through Start, which locks the object and queues an entry.
 * OnLateUpdate counts the entries down and hands the due ones to Finish, which unlocks the object
 * and applies the outcome or queues the next stage. A finished break runs SetOff, which destroys
 * the object and breaks what it reaches, so a chain of blasts spreads over many frames. The
 * object's lock turns away further breaks and charges, while _effects counts running blasts to
 * decide when the session is unlocked.
 */
#include "Match3/Support/BoardViews.h"

#include "General/Data/GameSessionData.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Match3Events.h"

namespace Vesperlock::Tests {

using namespace Match3;

namespace {

/// Such effects hold the game's lock while they play.
bool IsBlast(const Match3Modification* active) {
    // Break counts a blast up and SetOff counts it down by this same test, so both must get the
    // same answer for one object.
    return active->IsExplosive() || active->Is<Match3MulticolorModification>() || active->Is<Match3MegaModification>();
}

} // namespace

void BoardViews::OnEnable() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<LocationReadySignal, &BoardViews::OnLocationReady>(this);
    signals.AddListener<&BoardViews::OnObjectGenerated>(this);
    signals.AddListener<&BoardViews::OnBreakObject>(this);
    signals.AddListener<&BoardViews::OnChargeObject>(this);
    Match3Events::OnForegroundObjectDestroyed().Add<&BoardViews::OnForegroundObjectDestroyed>(this);
}

// RemoveListeners covers the signals only; the Match3Events subscription is separate and has to be
// removed by itself.
void BoardViews::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
    Match3Events::OnForegroundObjectDestroyed().Remove<&BoardViews::OnForegroundObjectDestroyed>(this);
}

void BoardViews::OnLocationReady() {
    std::vector<Match3ObjectData*> objects;
    Match3ObjectsCollection::Instance().GetObjects(objects);
    for (Match3ObjectData* object : objects) {
        Bind(object);
    }
}

void BoardViews::OnObjectGenerated(const Match3ObjectGeneratedSignal& signal) {
    Bind(signal.ObjectData);
}

void BoardViews::Bind(Match3ObjectData* object) {
    object->OnGridPositionChanged.Add(this, [this, object] {
        // A position change on a locked object starts no move and leaves the movement flags as
        // they are.
        if (!object->IsLocked()) {
            object->IsShuffle = false;
            object->IsMovementComplete = false;
            Start(object, Kind::Move, MoveFrames);
        }
    });
    // There is no lock test here, unlike for a move: an absorb is queued even while another
    // animation of the object runs. Its end destroys the object, and Finish drops entries that
    // outlive it.
    object->OnAbsorbGridPositionChanged.Add(this, [this, object] { Start(object, Kind::Absorb, MoveFrames); });
    object->OnModificationsChanged.Add(this, [this, object](bool added) {
        if (added) {
            Start(object, Kind::Punch, 1);
        }
    });
    // The counter only rises, so the object bound or reselected last holds the highest index.
    object->OnSelectedStateChanged.Add(this, [this, object] { object->ActivityIndex = ++_activity; });
    object->ActivityIndex = ++_activity;
    // A new view drops in from one cell above.
    Start(object, Kind::Move, MoveFrames);
}

void BoardViews::Start(Match3ObjectData* object, Kind what, int frames, Match3ChargeObjectSignal charge) {
    // Locking comes together with queuing, so a break or charge signal that arrives next for this
    // object is turned away by the IsLocked tests.
    object->Lock();
    _animations.push_back({.Object = object, .What = what, .FramesLeft = frames, .Charge = charge});
}

void BoardViews::OnLateUpdate() {
    // Those started meanwhile wait for the next frame.
    std::vector<Animation> due;
    // Due entries are copied out and erased before any of them finishes, because Finish appends to
    // _animations and a growing vector would invalidate these iterators. An entry started with 2
    // frames drops to 1 on the first pass and is due at 0 on the second.
    for (auto animation = _animations.begin(); animation != _animations.end();) {
        if (--animation->FramesLeft <= 0) {
            due.push_back(*animation);
            animation = _animations.erase(animation);
        } else {
            ++animation;
        }
    }
    for (const Animation& animation : due) {
        Finish(animation);
    }
}

void BoardViews::Finish(const Animation& animation) {
    Match3ObjectData* object = animation.Object;
    auto& objects = Match3ObjectsCollection::Instance();
    // An entry can outlast its object, for instance when an absorb earlier in the same batch
    // deleted it; such an entry ends without effect.
    if (!objects.HasObject(object)) {
        return;
    }
    // The lock goes before the outcome is applied, because a follow-up such as a bounce, or a
    // break after a charge, takes it again through Start.
    object->Unlock();
    switch (animation.What) {
    case Kind::Move:
        object->IsMovementComplete = true;
        // Queued directly and not through Start, so landing takes no lock of its own. A move that
        // starts meanwhile clears IsMovementComplete, and the landing then ends without a bounce.
        _animations.push_back({.Object = object, .What = Kind::Landing, .FramesLeft = 2});
        break;
    case Kind::Landing:
        if (!object->IsMovementComplete || object->IsLocked()) {
            break;
        }
        object->IsMovementComplete = false;
        // A swapped object is marked dirty as soon as it lands; others bounce first and are marked
        // when the bounce ends.
        if (object->IsSwapped) {
            object->SetDirty(true);
            object->IsSwapped = false;
        } else {
            Start(object, Kind::Bounce, 1);
        }
        break;
    case Kind::Bounce:
        object->SetDirty(true);
        break;
    case Kind::Punch:
        break;
    case Kind::Break:
        SetOff(object);
        break;
    case Kind::Absorb:
        Destroy(object, true);
        break;
    case Kind::Charge:
        object->IsCharged = true;
        // Adding comes before breaking, so that Break judges the object with its new modification
        // in place.
        if (animation.Charge.Modification != nullptr) {
            object->AddModification(animation.Charge.Modification);
        }
        if (animation.Charge.Break) {
            Break(object);
        }
        break;
    case Kind::Unchain:
        // The chain is reported while the object still holds it. The object itself stays on the
        // board, so it takes another break to destroy it.
        SignalsManager::Instance().Send(
            Match3ModificationCollectedSignal{.Modification = object->GetModification<Match3ChainModification>()});
        object->RemoveModification<Match3ChainModification>();
        object->SetDirty(true);
        break;
    }
}

void BoardViews::OnBreakObject(const Match3BreakObjectSignal& signal) {
    // A destroyed object has no view left to break.
    if (Match3ObjectsCollection::Instance().HasObject(signal.ObjectData) && !signal.ObjectData->IsLocked()) {
        Break(signal.ObjectData);
    }
    // This also runs when the break was refused, so a locked or deleted object loses its swapped
    // mark too.
    signal.ObjectData->IsSwapped = false;
}

void BoardViews::OnChargeObject(const Match3ChargeObjectSignal& signal) {
    if (Match3ObjectsCollection::Instance().HasObject(signal.ObjectData) && !signal.ObjectData->IsLocked()) {
        Start(signal.ObjectData, Kind::Charge, MoveFrames, signal);
    }
}

void BoardViews::Break(Match3ObjectData* object) {
    if (object->ActiveModification()->Is<Match3ChainModification>()) {
        Start(object, Kind::Unchain, EffectFrames);
        return;
    }
    if (IsBlast(object->ActiveModification())) {
        ++_effects;
        GameSessionData::Current().Lock(Hash());
    }
    Start(object, Kind::Break, EffectFrames);
}

void BoardViews::SetOff(Match3ObjectData* object) {
    auto& objects = Match3ObjectsCollection::Instance();
    const Match3Modification* active = object->ActiveModification();
    const Vector2Int at = object->GridPosition();
    std::vector<Match3ObjectData*> reached;
    const auto reach = [&](Vector2Int cell) {
        if (auto* found = objects.GetObjectByGridPositionAndLayer(cell, Match3Layer::Foreground)) {
            reached.push_back(found);
        }
    };
    const Match3SessionData& session = Match3SessionData::Current();
    if (active->Is<Match3BombModification>()) {
        // A bomb at (4, 2) covers x from 3 to 5 and y from 1 to 3. Its own cell is included, but
        // the object is gone from the collection by the time the reached ones are broken.
        for (int y = at.y - 1; y <= at.y + 1; ++y) {
            for (int x = at.x - 1; x <= at.x + 1; ++x) {
                reach({x, y});
            }
        }
    } else if (active->Is<Match3HorizontalModification>()) {
        for (int x = 0; x < session.FieldRows; ++x) {
            reach({x, at.y});
        }
    } else if (active->Is<Match3VerticalModification>()) {
        for (int y = 0; y < session.FieldColumns; ++y) {
            reach({at.x, y});
        }
    } else if (active->Is<Match3MulticolorModification>() || active->Is<Match3MegaModification>()) {
        Match3ObjectData* target = object;
        // The colour comes from the swap partner if there was a swap and the partner still exists,
        // otherwise from the object itself. A multicolor keeps only objects of that colour, and so
        // reaches nothing when the target has none; a mega keeps every object that has a colour.
        if (object->IsSwapped) {
            Match3ObjectData* partner = objects.GetObjectById(object->SwapTargetObjectId);
            target = partner != nullptr ? partner : object;
        }
        const Match3Modification* color = target->GemColor();
        objects.GetObjectsByLayer(Match3Layer::Foreground, reached);
        std::erase_if(reached, [&](const Match3ObjectData* other) {
            return other->GemColor() == nullptr ||
                   (active->Is<Match3MulticolorModification>() && other->GemColor() != color);
        });
    }
    // Worked out before Destroy, which clears the object's modifications.
    const bool holdsGame = IsBlast(active);
    // Plates and rocks go without telling anyone.
    Destroy(object, !active->Is<Match3PlateModification>() && !active->Is<Match3RockModification>());
    for (Match3ObjectData* other : reached) {
        if (objects.HasObject(other) && !other->IsLocked()) {
            Break(other);
        }
    }
    // This must follow the loop above. When a bomb reaches another bomb, Break first raises
    // _effects from 1 to 2 and this lowers it to 1, so the session stays locked until the second
    // one is done.
    if (holdsGame && --_effects == 0) {
        GameSessionData::Current().Unlock(Hash());
    }
}

// Modifications are reported before they are cleared, and the cell is read before the object is
// deleted. The event comes last, so listeners that walk the collection no longer find the object.
void BoardViews::Destroy(Match3ObjectData* object, bool notify) {
    for (const Match3Modification* modification : object->Modifications()) {
        SignalsManager::Instance().Send(Match3ModificationCollectedSignal{.Modification = modification});
    }
    const Vector2Int cell = object->GridPosition();
    object->ClearModifications();
    Match3ObjectsCollection::Instance().Delete(object, false);
    if (notify) {
        Match3Events::OnForegroundObjectDestroyed().Raise(cell);
    }
}

void BoardViews::OnForegroundObjectDestroyed(Vector2Int cell) {
    std::vector<Match3ObjectData*> objects;
    Match3ObjectsCollection::Instance().GetObjects(objects);
    for (Match3ObjectData* object : objects) {
        const Match3Modification* active = object->ActiveModification();
        const Vector2Int offset = object->GridPosition() - cell;
        // Distance is counted in steps along the axes. For a cell at (3, 3), a rock at (4, 3) is 1
        // away and breaks, while one at (4, 4) is 2 away and stays. Since rocks end without
        // raising this event, one rock does not break the next.
        const int distance = std::abs(offset.x) + std::abs(offset.y);
        const bool isPlateHere = active->Is<Match3PlateModification>() && distance == 0;
        const bool isRockBeside = active->Is<Match3RockModification>() && distance <= 1;
        if ((isPlateHere || isRockBeside) && !object->IsLocked()) {
            Start(object, Kind::Break, EffectFrames);
        }
    }
}

} // namespace Vesperlock::Tests

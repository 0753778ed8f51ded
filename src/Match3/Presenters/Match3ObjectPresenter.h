#pragma once

#include "Engine/Tween/Tween.h"
#include "General/Presenters/Cache/ICacheable.h"
#include "General/Presenters/Cache/PrefabCache.h"
#include "General/Presenters/Presenter.h"
#include "Match3/Data/Match3ObjectData.h"
#include "Match3/Signals/Match3Signals.h"

#include <optional>
#include <string>
#include <vector>

namespace Vesperlock::Engine {
class ParticleSystem;
}

namespace Vesperlock::Match3::inline Presenters {

inline namespace Modifications {
template <class T>
class Match3ModificationPresenter;
}

/// The view of a board object. It animates what the rules change, holds the record locked meanwhile and reports back
/// through its flags: dirty once it has come to rest, charged when a charge arrives, deleted when its break is over.
class Match3ObjectPresenter final : public Presenter<Match3ObjectData>, public ICacheable {
public:
    static void Describe(Engine::Schema<Match3ObjectPresenter>& schema);

    /// The break effect of the active modification.
    void Break();
    /// Collects the record's modifications and deletes the record.
    void Destroy(bool sendNotification);
    void Despawn();
    void OnDespawn() override;
    Match3ModificationPresenter<void>& FindModificationPresenter(const Match3Modification* modification) const;

    std::string ToString() const override;

protected:
    void OnDataChanged() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// A break or a charge is for this view's record, which is still on the board and not busy.
    bool IsAddressed(const Match3ObjectData* object) const;
    void OnBreak(const Match3BreakObjectSignal& signal);
    void OnCharge(const Match3ChargeObjectSignal& signal);
    void OnExplode(const Match3ExplodeSignal& signal);
    void OnGridPositionChanged();
    void OnAbsorbGridPositionChanged();
    void OnSelectedStateChanged();
    void OnModificationsChanged(bool isModificationAdded);
    void ResetModificationsPresenters();
    void RenderModifications();
    void ActivateModificationPresenter();
    Vector3 CellPosition(Vector2Int cell) const;

    Engine::Handle<Engine::ParticleSystem> _chargeEffect;
    Engine::Handle<Engine::ParticleSystem> _modifyEffect;
    std::vector<Engine::Handle<Match3ModificationPresenter<void>>> _modificationsPresenters;
    /// Takes the landing bounce and the punch of a new modification.
    Engine::Handle<Engine::Transform> _containerTransform;
    /// Takes the shake of a blast nearby.
    Engine::Handle<Engine::Transform> _subcontainerTransform;
    int _addModificationAudioRecordId = 0;
    int _dropAudioRecordId = 0;

    std::vector<const Match3Modification*> _modifications;
    static inline int _activityIndex = 0;
    Engine::Tween _selectedAnimationSequence;
    float _speedMultiplier = 1;
    int _movementCompleteSkipFramesCount = 0;
    /// Where the object stood when it was broken: a gem that flies to its goal leaves the board at once.
    std::optional<Vector2Int> _breakCell;
};

class Match3ObjectsCache final : public PrefabCache<Match3ObjectsCache, Match3ObjectPresenter> {};

} // namespace Vesperlock::Match3::inline Presenters

#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Cache/ICacheable.h"
#include "General/Presenters/Cache/PrefabCache.h"
#include "General/Presenters/Presenter.h"
#include "MonsterFight/Data/MonsterFightCardData.h"

namespace Vesperlock::Engine {
class ParticleSystem;
class SceneLabel;
class SpriteRenderer;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
struct TutorialPointData;
}

namespace Vesperlock::MonsterFight::inline Signals {
struct MonsterFightFlipCardSignal;
}

namespace Vesperlock::MonsterFight::inline Presenters {

/// A card of the field. It turns face up to be opened, or for a while to be seen, moves where its record is sent,
/// and applies its type once it is open.
class MonsterFightCardPresenter final : public Presenter<MonsterFightCardData>, public ITapListener, public ICacheable {
public:
    static void Describe(Engine::Schema<MonsterFightCardPresenter>& schema);

    /// Opens the card, unless the game is locked or the card is open already.
    void OnTap(Vector3 position) override;
    void OnDespawn() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFlipCard(const MonsterFightFlipCardSignal& signal);
    void OnPositionChanged();
    void ShowSide(bool isFaceUp) const;
    Routine Open();
    Routine ShowFace();
    Routine Turn(bool isFaceUp);

    Engine::Handle<Engine::SceneObject> _front;
    Engine::Handle<Engine::SceneObject> _back;
    /// Its sprite gives the card's size; it is drawn above the others while the card moves.
    Engine::Handle<Engine::SpriteRenderer> _renderer;
    Engine::Handle<Engine::SpriteRenderer> _iconRenderer;
    Engine::Handle<Engine::SpriteRenderer> _faceRenderer;
    /// The part that turns.
    Engine::Handle<Engine::Transform> _containerTransform;
    Engine::Handle<Engine::SceneLabel> _topPowerLabel;
    Engine::Handle<Engine::SceneLabel> _bottomPowerLabel;
    Engine::Handle<Engine::ParticleSystem> _useEffect;
    /// Seconds of a whole turn, face down to face up.
    float _rotateDuration = 1;
    /// How far in front of the field the viewer stands, which sets the angle at which a card is seen edge-on.
    float _cameraZDistance = 20;
    int _openCardAudioRecordId = 0;

    TutorialPointData* _tutorialPointData = nullptr;
};

class MonsterFightCardsCache final : public PrefabCache<MonsterFightCardsCache, MonsterFightCardPresenter> {};

} // namespace Vesperlock::MonsterFight::inline Presenters

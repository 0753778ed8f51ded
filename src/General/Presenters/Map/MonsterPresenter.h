/*
 * Declares a map view that is bound to a `MonsterData` record and also listens for taps. The
 * fields from `_monsterId` to `_highlightAudioRecordId` are filled through `Describe`; the last
 * two are working state, set while the view runs.
 */
#pragma once

#include "Engine/Animation/SplinePath.h"
#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class GameSessionData;
class MonsterData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Signals {
struct HighlightMonsterSignal;
}

namespace Vesperlock::inline General::inline Presenters {

class SpritePresenter;

/// A monster that prowls the town and offers a fight. After a defeat it keeps away for a while.
class MonsterPresenter final : public Presenter<MonsterData>, public ITapListener {
public:
    static void Describe(Engine::Schema<MonsterPresenter>& schema);

    void OnTap(Vector3 position) override;

    Routine ShowView();
    // Also stores the resulting place in `_position`, from which `OnLateUpdate` goes on.
    void SetPosition(float distanceAlongPath);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnHighlightMonster(const HighlightMonsterSignal& signal) const;

    int _monsterId = 0;
    Engine::Handle<Engine::SpriteRenderer> _view;
    Engine::Handle<SpritePresenter> _spritePresenter;
    Engine::Handle<Engine::Transform> _viewTransform;
    Engine::Handle<Engine::SplinePath> _path;
    float _speed = 0;
    // Says how `_position` and `_speed` are measured along the path.
    Engine::PositionUnits _positionUnits = Engine::PositionUnits::Distance;
    Engine::Handle<Engine::ParticleSystem> _highlightEffect;
    float _fadeDuration = 1;
    int _highlightAudioRecordId = 0;

    // Set in `OnEnable`, before the late update reads it.
    GameSessionData* _sessionData = nullptr;
    // The place last returned for the path, kept while the figure is hidden.
    float _position = 0;
};

} // namespace Vesperlock::inline General::inline Presenters

#pragma once

#include "Engine/Animation/SplinePath.h"
#include "General/Controllers/Api/InputListeners.h"
#include "General/Data/TutorialAnchor.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class GameSessionData;
class QuestData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Presenters {

/// One of the townsfolk, who walks the map while they have a quest to give and keeps it until it is closed.
class MapActorPresenter final : public Presenter<>, public ITapListener {
public:
    static void Describe(Engine::Schema<MapActorPresenter>& schema);

    void OnTap(Vector3 position) override;

    Routine ShowView();
    Routine HideView();
    void SetPosition(float distanceAlongPath);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnQuestStateChanged() { _updateState = true; }
    /// Several may run at once; each reads the quest and the view afresh when it resumes.
    Routine UpdateStateInstructions();

    int _actorId = 0;
    Engine::Handle<Engine::SpriteRenderer> _view;
    Engine::Handle<Engine::Transform> _viewTransform;
    Engine::Handle<Engine::SplinePath> _path;
    float _speed = 0;
    Engine::PositionUnits _positionUnits = Engine::PositionUnits::Distance;
    Engine::Handle<Engine::ParticleSystem> _highlightEffect;
    float _fadeDuration = 1;

    QuestData* _currentQuest = nullptr;
    GameSessionData* _sessionData = nullptr;
    TutorialAnchor _tutorialPointData;
    float _position = 0;
    bool _updateState = false;
};

} // namespace Vesperlock::inline General::inline Presenters

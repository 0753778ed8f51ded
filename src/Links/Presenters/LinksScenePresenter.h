#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class SpriteRenderer;
}

namespace Vesperlock::Links::inline Presenters {

/// Gives the loaded field its views and centres it, shuffles the tiles when play begins, shakes the field as each
/// move lands, and plays the finale once the field is solved.
class LinksScenePresenter final : public Presenter<> {
public:
    /// The flare's travel per column and per row.
    static constexpr float CellSize = 1.4f;
    /// The field's own scale, within whatever holds it.
    static constexpr float FieldScale = 0.8f;

    static void Describe(Engine::Schema<LinksScenePresenter>& schema);

    const Engine::Transform& FieldTransform() const { return *_fieldTransform; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShakeField(float duration, float strength, int vibrato);
    Routine CreatePresentersInstructions();
    Routine ShuffleFieldInstructions();
    Routine FinalInstructions();

    Engine::Handle<Engine::Transform> _fieldTransform;
    Engine::Handle<Engine::SpriteRenderer> _flareRenderer;
    int _solvedAudioRecordId = 0;

    bool _isFinalStarted = false;
};

} // namespace Vesperlock::Links::inline Presenters

#include "HiddenObjects/Presenters/DarkSpiritsAnomalyPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Tween/Tweens.h"

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

constexpr int Tries = 100;
/// A leg ends at least this far from where it starts, if the tries allow.
constexpr float ShortestLeg = 5;
constexpr float LegDuration = 3;
/// Clears the last spirits quickly once they are lifted.
constexpr float FadingSpeed = 7;

} // namespace

void DarkSpiritsAnomalyPresenter::Describe(Engine::Schema<DarkSpiritsAnomalyPresenter>& schema) {
    schema.Base<AnomalyPresenter>();
    schema.Field("effectTransform", &DarkSpiritsAnomalyPresenter::_effectTransform).Required();
    schema.Field("effect", &DarkSpiritsAnomalyPresenter::_effect).Required();
}

void DarkSpiritsAnomalyPresenter::Show() {
    AnomalyPresenter::Show();
    _effect->SetSimulationSpeed(1);
    _effect->Play();
    UpdateEffectPosition();
}

void DarkSpiritsAnomalyPresenter::Hide() {
    AnomalyPresenter::Hide();
    _effect->SetSimulationSpeed(FadingSpeed);
    _effect->Stop();
    _effectTransform->SetLocalPosition({0, 0, 0});
    Tweens::Kill(*_effectTransform);
}

void DarkSpiritsAnomalyPresenter::UpdateEffectPosition() {
    // A leg cut short ends where it was going, without starting the next one itself.
    if (_leg.IsActive()) {
        _leg.Kill();
        _effectTransform->SetLocalPosition(_legEnd);
    }
    _side = -_side;
    auto& random = Engine::Random::Cosmetic();
    const Vector3 from = _effectTransform->LocalPosition();
    for (int attempt = 1; attempt <= Tries; ++attempt) {
        _legEnd = {_side * static_cast<float>(random.Range(5, 10)), static_cast<float>(random.Range(-5, 5)), 0};
        if (glm::distance(Vector2(_legEnd), Vector2(from)) >= ShortestLeg) {
            break;
        }
    }
    _leg =
        Tweens::LocalMove(*_effectTransform, _legEnd, LegDuration).OnComplete(this, [this] { UpdateEffectPosition(); });
}

} // namespace Vesperlock::HiddenObjects::inline Presenters

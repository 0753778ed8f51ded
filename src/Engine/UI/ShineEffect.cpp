#include "Engine/UI/ShineEffect.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Graphic.h"

#include <cmath>

namespace Vesperlock::Engine {

void ShineEffect::Describe(Schema<ShineEffect>& schema) {
    schema.Field("material", &ShineEffect::_material);
    schema.Field("duration", &ShineEffect::_duration).AtLeast(0.01);
    schema.Field("repeatAfter", &ShineEffect::_repeatAfter).AtLeast(0);
}

void ShineEffect::Play() {
    _startTime = Time::Elapsed();
}

void ShineEffect::OnWake() {
    _graphic = &Owner().GetComponent<Graphic>();
    _graphic->SetMaterial(_material);
}

void ShineEffect::OnEnable() {
    if (_repeatAfter) {
        Play();
    }
}

void ShineEffect::OnDisable() {
    _startTime.reset();
    Show(0);
}

void ShineEffect::OnCanvasStep() {
    if (_startTime) {
        const double elapsed = Time::Elapsed() - *_startTime;
        const auto time = static_cast<float>(_repeatAfter ? std::fmod(elapsed, _duration + *_repeatAfter) : elapsed);
        Show(time < _duration ? time / _duration : 0);
    }
}

void ShineEffect::Show(float progress) {
    if (_graphic) {
        _graphic->Parameters().Set("_Shine", progress);
    }
}

} // namespace Vesperlock::Engine

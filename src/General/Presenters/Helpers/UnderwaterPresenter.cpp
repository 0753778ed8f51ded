/*
 * Feeds the sprite's displacement shader on every late update with a mask, a time that runs from 0
 * towards 1, and a strength.
 */
#include "General/Presenters/Helpers/UnderwaterPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Vesperlock {

void UnderwaterPresenter::Describe(Engine::Schema<UnderwaterPresenter>& schema) {
    schema.Field("displaceTexture", &UnderwaterPresenter::_displaceTexture);
    schema.Field("speed", &UnderwaterPresenter::_speed);
    schema.Field("displacePower", &UnderwaterPresenter::_displacePower);
}

void UnderwaterPresenter::OnWake() {
    _renderer = &Owner().GetComponent<Engine::SpriteRenderer>();
}

void UnderwaterPresenter::OnLateUpdate() {
    _displaceTime += Engine::Time::Delta() * _speed;
    // Starts over at 0 and drops the remainder: 0.98 plus 0.05 becomes 0, not 0.03.
    if (_displaceTime <= 0 || _displaceTime >= 1) {
        _displaceTime = 0;
    }
    Engine::ShaderParameters& parameters = _renderer->Parameters();
    // The texture is dereferenced, so one must be assigned. All three values are sent each frame,
    // so a changed field shows at once.
    parameters.Set("_DisplaceMaskTex", *_displaceTexture);
    parameters.Set("_DisplaceTime", _displaceTime);
    parameters.Set("_DisplacePower", _displacePower);
}

} // namespace Vesperlock

/*
 * Colours the button on its object, plays a sound at each click and makes the button interactable
 * only while the session is unlocked. The click listener is added once on waking; the lock
 * listener comes and goes with the enabled state.
 */
#include "General/Presenters/UI/Widgets/ButtonPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Requests.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void ButtonPresenter::Describe(Engine::Schema<ButtonPresenter>& schema) {
    schema.Id<AudioRecordData>("soundAudioRecordId", &ButtonPresenter::_soundAudioRecordId);
}

void ButtonPresenter::OnWake() {
    _button = &Owner().GetComponent<Engine::Button>();
    _button->SetColors(GeneralConfig::Current().ButtonColor());
    _button->OnClick.Add<&ButtonPresenter::OnClick>(this);
}

void ButtonPresenter::OnEnable() {
    GameSessionData::Current().OnLockedStateChanged.Add<&ButtonPresenter::OnLockedStateChanged>(this);
    // The lock may have changed while nobody listened, so the current state is applied at once.
    OnLockedStateChanged();
}

void ButtonPresenter::OnDisable() {
    GameSessionData::Current().OnLockedStateChanged.Remove<&ButtonPresenter::OnLockedStateChanged>(this);
}

void ButtonPresenter::OnClick() const {
    PlaySound(_soundAudioRecordId);
}

void ButtonPresenter::OnLockedStateChanged() const {
    // Sets the state outright: an unlock makes the button interactable even if other code had
    // turned it off.
    _button->SetInteractable(!GameSessionData::Current().Locked());
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI

/*
 * Sets the tutorial mask material on its object's camera in each late update, or clears it, by
 * reading the session's flag, so a change of the flag needs no signal.
 */
#include "General/Presenters/Cameras/UserInterfaceCameraPresenter.h"

#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"

namespace Vesperlock::inline General::inline Presenters::inline Cameras {

void UserInterfaceCameraPresenter::OnLateUpdate() {
    const bool isMasked = GameSessionData::Current().IsTutorialMaskVisible;
    Owner().GetComponent<Engine::Camera>().SetPostMaterial(isMasked ? CamerasManager::Instance().TutorialMaskMaterial()
                                                                    : nullptr);
}

} // namespace Vesperlock::inline General::inline Presenters::inline Cameras

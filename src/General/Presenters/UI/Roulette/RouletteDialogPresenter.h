#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class ItemRequirementData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class RouletteDialogSlotPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// A prize wheel: a free spin once in a while, or a spin for a price. The prize is flown in on the map, after which the
/// dialog comes back.
class RouletteDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<RouletteDialogPresenter>& schema);

    void FreeRotate();
    void PayAndRotate();
    void Rotate(bool isFree);

private:
    void OnWake() override;
    void OnShowRouletteDialog();
    Routine RotateInstructions(bool isFree);
    /// Each slot wins in proportion to its chance.
    int DrawSlot() const;
    /// Whole seconds until the next free spin, never below 0.
    int NextFreeTurnTimer() const;

    Engine::Handle<Engine::SceneObject> _freeRotateButton;
    Engine::Handle<Engine::SceneObject> _paidRotateButton;
    Engine::Handle<Engine::Label> _paidRotateButtonLabel;
    Engine::Handle<Engine::Image> _paidRotateButtonIcon;
    Engine::Handle<Engine::Transform> _circleTransform;
    float _rotateDuration = 2;
    std::vector<Engine::Handle<RouletteDialogSlotPresenter>> _slots;
    const ItemRequirementData* _rotateRequirement = nullptr;
    int _rotationAudioRecordId = 0;
    int _prizeAudioRecordId = 0;

    int _sections = 0;
    float _sectionAngle = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs

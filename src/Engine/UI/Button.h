#pragma once

#include "Engine/Content/Binding.h"
#include "Engine/Core/CallbackList.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/UI/CanvasParts.h"
#include "Engine/UI/ColorBlock.h"

namespace Vesperlock::Engine {

/// Makes the graphics on and below its object one thing to click. It tints them all by its state and shrinks them a
/// little while pressed, leaving their own colours and transforms alone.
class Button final : public Component, public IPressHandler, public IClickHandler, public ICanvasModifier {
public:
    static void Describe(Schema<Button>& schema);

    /// A button that is not interactable still keeps touches from what lies behind it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }

    /// Raises `OnClick` and then runs the bound actions, if the button is running and interactable.
    void Click();

    CallbackList<> OnClick;

private:
    struct Look {
        Color Tint;
        float Scale = 1;
    };

    void OnDisable() override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Modify(CanvasState& state) const override;

    void ChangeState(bool interactable, bool pressed);
    Look CurrentLook() const;

    ColorBlock _colors;
    float _pressScale = 0.95f;
    bool _interactable = true;
    std::vector<Binding> _onClick;

    // The fade is read off the clock when drawing, so a button needs no step of its own.
    Look _fadeFrom;
    std::optional<double> _fadeStart;
    bool _isPressed = false;
    bool _mayClick = false;
};

} // namespace Vesperlock::Engine

#pragma once

#include "Engine/Content/Binding.h"
#include "Engine/Input/PointerHandlers.h"

namespace Vesperlock::Engine {

class Label;
struct Keystroke;

/// One line that the player types into a label. A tap on a graphic on or below its object gives it the keyboard;
/// Enter, a touch elsewhere or being hidden takes that away. It refuses what the label could not show.
class TextField final : public Component, public IClickHandler {
public:
    static void Describe(Schema<TextField>& schema);

    const std::string& Text() const;
    /// Not an edit: nothing is refused, and the bound actions do not run.
    void SetText(std::string_view text);
    bool HasFocus() const { return _hasFocus; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnFingerDown(SceneObject* touched);

    void SetFocus(bool focus);
    void Apply(const Keystroke& keystroke);
    void Append(char32_t character);
    void EraseLast();
    void ShowState();

    Handle<Label> _label;
    /// Shown while the field is empty and at rest.
    Handle<SceneObject> _placeholder;
    /// In characters.
    int _maxLength = 16;
    /// Run after each edit by the player.
    std::vector<Binding> _onChange;

    bool _hasFocus = false;
    double _blinkStart = 0;
};

} // namespace Vesperlock::Engine

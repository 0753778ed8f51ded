#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tween/Tween.h"
#include "General/Presenters/Presenter.h"
#include "General/Presenters/UI/FadingCanvas.h"

namespace Vesperlock::Engine {
class RectTransform;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// A modal window. It locks the game while it slides and pauses it while it is open.
/// A dialog subscribes to its show signal when it wakes, after calling this class's `OnWake`.
class DialogPresenter : public Presenter<> {
public:
    static void Describe(Engine::Schema<DialogPresenter>& schema);

    /// Shown, and not yet told to hide.
    static bool HasAnyDialogOpened();

    /// From the start of the slide-in to the end of the slide-out.
    bool Visible() const { return _canvas.IsOn(); }

    /// False, with nothing done, when it is visible already.
    virtual bool Show();
    /// False, with nothing done, when it is not visible.
    virtual bool Hide();
    void Close() { Hide(); }

protected:
    void OnWake() override;

private:
    void OnHideAllDialogs() { Hide(); }
    void SwitchCanvases(bool on);
    void HoldStill(bool hold) const;
    Engine::Tween Slide(Vector2 from, Vector2 to, float toAlpha);
    void Report(std::string_view what) const;

    std::string _analyticsName;
    /// A canvas of its own that opens and closes with the dialog.
    Engine::Handle<Engine::SceneObject> _companion;
    Engine::Handle<Engine::RectTransform> _dialogTransform;
    float _animationDuration = 0.2f;
    Vector2 _visiblePosition{0, -50};
    int _showAudioRecordId = 0;

    FadingCanvas _canvas;
    FadingCanvas _hoverCanvas;
    Engine::Tween _slideOut;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs

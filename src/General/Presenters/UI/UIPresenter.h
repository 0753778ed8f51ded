#pragma once

#include "Engine/Core/RectTransform.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

template <class TData = void>
class UIPresenter;

/// The base of interface elements: views on a rectangle.
template <>
class UIPresenter<void> : public Presenter<> {
public:
    Engine::RectTransform& Transform() const { return Engine::RectTransform::Of(Owner()); }
};

/// An interface element that shows one record.
template <class TData>
class UIPresenter : public UIPresenter<> {
public:
    Vector2 Size() const { return Transform().Size(); }
    void SetSize(Vector2 size) { Transform().SetSize(size); }
    Vector2 Position() const { return Transform().AnchoredPosition(); }
    void SetPosition(Vector2 position) { Transform().SetAnchoredPosition(position); }

    TData* Data() const { return _data; }

    void SetData(TData* data) {
        _data = data;
        OnDataChanged();
    }

    virtual void Show() { Presenter<>::Show(); }
    virtual void Hide() { Presenter<>::Hide(); }

protected:
    /// After every `SetData`, also with the same record or with none.
    virtual void OnDataChanged() {}

private:
    TData* _data = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI

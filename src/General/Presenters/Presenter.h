#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vesperlock::inline General::inline Presenters {

template <class T = void>
class Presenter;

/// The base of every view. Interface elements and dialogs have a `Show` and a `Hide` of their own.
template <>
class Presenter<void> : public Engine::Component {
public:
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    /// Keeps the world position and resets the local scale.
    void SetParent(Engine::Transform& targetTransform) {
        Owner().SetParent(targetTransform.Owner());
        Transform().SetLocalScale(1);
    }
};

/// A view of one record.
template <class T>
class Presenter : public Presenter<> {
public:
    T* Data() const { return _data; }

    void SetData(T* data) {
        _data = data;
        OnDataChanged();
    }

protected:
    /// After every `SetData`, also with the same record or with none.
    virtual void OnDataChanged() {}

private:
    T* _data = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters

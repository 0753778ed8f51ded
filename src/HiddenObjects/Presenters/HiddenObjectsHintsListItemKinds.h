#pragma once

#include "HiddenObjects/Presenters/HiddenObjectsHintsListItemPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

// The slots of the four hints modes: how each one shows the object to find.
namespace Vesperlock::HiddenObjects::inline Presenters {

/// The object's picture as it is.
class HiddenObjectsHintsListSampleItemPresenter final : public HiddenObjectsHintsListItemPresenter {
public:
    static void Describe(Engine::Schema<HiddenObjectsHintsListSampleItemPresenter>& schema);

protected:
    void OnDataChanged() override;

private:
    Engine::Handle<Engine::Image> _view;
};

/// The object's outline, fitted into a square by its aspect ratio.
class HiddenObjectsHintsListShapeItemPresenter final : public HiddenObjectsHintsListItemPresenter {
public:
    static void Describe(Engine::Schema<HiddenObjectsHintsListShapeItemPresenter>& schema);

protected:
    void OnDataChanged() override;

private:
    Engine::Handle<Engine::Image> _view;
};

/// The object's name.
class HiddenObjectsHintsListTextItemPresenter final : public HiddenObjectsHintsListItemPresenter {
public:
    static void Describe(Engine::Schema<HiddenObjectsHintsListTextItemPresenter>& schema);

protected:
    void OnDataChanged() override;

private:
    Engine::Handle<Engine::Label> _label;
};

/// The object's name with the letters of each word shuffled.
class HiddenObjectsHintsListShuffledTextItemPresenter final : public HiddenObjectsHintsListItemPresenter {
public:
    static void Describe(Engine::Schema<HiddenObjectsHintsListShuffledTextItemPresenter>& schema);

    /// Each word followed by one space. Letters, not bytes, change places, so any script stays whole.
    std::string ShuffleText(std::string_view text);

protected:
    void OnDataChanged() override;

private:
    Engine::Handle<Engine::Label> _label;
    std::u32string _stringBuilder;
};

} // namespace Vesperlock::HiddenObjects::inline Presenters

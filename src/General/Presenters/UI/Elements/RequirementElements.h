#pragma once

#include "Engine/Core/Math.h"
#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class BuildingStateRequirementData;
class ItemRequirementData;
class RequirementData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// An element for one kind of requirement.
class IRequirementPresenter {
public:
    virtual ~IRequirementPresenter() = default;

    /// Shows a requirement of exactly its kind. Any other hides it, also one of a derived kind.
    virtual void Present(const RequirementData* data) = 0;
};

/// Reads "asked/owned", as it stood when the requirement was set.
class ItemRequirementPresenter final : public UIPresenter<const ItemRequirementData>, public IRequirementPresenter {
public:
    static void Describe(Engine::Schema<ItemRequirementPresenter>& schema);

    void Present(const RequirementData* data) override;
    void MoreDetails() const;

private:
    void OnDataChanged() override;

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Label> _countLabel;
    Engine::Color _iconSatisfiedColor;
    Engine::Color _iconUnsatisfiedColor;
    Engine::Color _satisfiedColor;
    Engine::Color _unsatisfiedColor;
};

class BuildingStateRequirementPresenter final : public UIPresenter<const BuildingStateRequirementData>,
                                                public IRequirementPresenter {
public:
    static void Describe(Engine::Schema<BuildingStateRequirementPresenter>& schema);

    void Present(const RequirementData* data) override;
    /// A building has no dialog of details.
    void MoreDetails() const {}

private:
    void OnEnable() override;

    Engine::Handle<Engine::Image> _iconImage;
};

/// Leaves its requirement to the inner element of that kind, and stays empty when there is none.
class UniversalRequirementPresenter final : public UIPresenter<const RequirementData> {
public:
    static void Describe(Engine::Schema<UniversalRequirementPresenter>& schema);

private:
    void OnEnable() override;

    std::vector<Engine::Handle<IRequirementPresenter>> _innerPresenters;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI

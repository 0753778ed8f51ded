#pragma once

#include "General/Data/BaseData.h"

namespace Vesperlock::inline General::inline Data {

/// A group of items, products or offers that a list can be filtered by.
class CategoryData final : public BaseData {
public:
    static void Describe(Engine::Schema<CategoryData>& schema);

    /// A translation term.
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

} // namespace Vesperlock::inline General::inline Data

#pragma once

#include "General/Data/Collection.h"
#include "General/Data/ProductData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

/// The store's products, in the order they were loaded.
class ProductsCollection final : public Collection<ProductsCollection, ProductData> {
public:
    template <class Container>
    void GetProducts(Container& set) const {
        GetElements(set);
    }

    /// Null when there is none.
    ProductData* GetProductById(int id) const { return FindById(id); }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections

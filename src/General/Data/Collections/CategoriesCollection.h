/*
 * Registers categories under unique ids: `BaseDataCollection` raises an error on a repeated id and
 * gives null for an unknown one.
 */
#pragma once

#include "General/Data/CategoryData.h"
#include "General/Data/Collections/BaseDataCollection.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class CategoriesCollection final : public BaseDataCollection<CategoriesCollection, CategoryData> {};

} // namespace Vesperlock::inline General::inline Data::inline Collections

/*
 * Gives screen records a registry of their own, using the behaviour of `Collection` unchanged.
 */
#pragma once

#include "General/Data/Collection.h"
#include "General/Data/ScreenData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class ScreensCollection final : public Collection<ScreensCollection, ScreenData> {};

} // namespace Vesperlock::inline General::inline Data::inline Collections

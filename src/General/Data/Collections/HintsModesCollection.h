/*
 * Registers hints modes under unique ids, with the duplicate check and the null for unknown ids
 * coming from `BaseDataCollection`.
 */
#pragma once

#include "General/Data/Collections/BaseDataCollection.h"
#include "General/Data/HintsModeData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class HintsModesCollection final : public BaseDataCollection<HintsModesCollection, HintsModeData> {};

} // namespace Vesperlock::inline General::inline Data::inline Collections

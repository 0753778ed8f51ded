/*
 * Looks up audio records by id, relying on `Collection` for both the storage and the search, with
 * no added state.
 */
#pragma once

#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collection.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class AudioRecordsCollection final : public Collection<AudioRecordsCollection, AudioRecordData> {
public:
    AudioRecordData* GetRecordById(int id) const { return FindById(id); }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections

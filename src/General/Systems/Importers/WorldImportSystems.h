/*
 * Pairs nine record types with the registries that hold them. The classes are empty because the
 * template does the work: each instance subscribes to loaded records as it wakes, picks out its
 * own type by dynamic_cast, and resets, loads and registers the record in that order. Since the
 * cast also accepts derived types, a subclass of a listed record type lands in the same registry.
 */
#pragma once

#include "General/Data/Collections/ActorsCollection.h"
#include "General/Data/Collections/AnomaliesCollection.h"
#include "General/Data/Collections/AudioRecordsCollection.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/HintsModesCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Systems/Importers/ImportSystem.h"

namespace Vesperlock::inline General::inline Systems::inline Importers {

class ActorImportSystem final : public ImportSystem<ActorData, ActorsCollection> {};
class AnomalyImportSystem final : public ImportSystem<AnomalyData, AnomaliesCollection> {};
class AudioRecordImportSystem final : public ImportSystem<AudioRecordData, AudioRecordsCollection> {};
class BuildingImportSystem final : public ImportSystem<BuildingData, BuildingsCollection> {};
// CollectionData is the record type here and CollectionsCollection its registry, as in the other
// pairs.
class CollectionImportSystem final : public ImportSystem<CollectionData, CollectionsCollection> {};
class HintsModeImportSystem final : public ImportSystem<HintsModeData, HintsModesCollection> {};
class LocationImportSystem final : public ImportSystem<LocationData, LocationsCollection> {};
class MonsterImportSystem final : public ImportSystem<MonsterData, MonstersCollection> {};
class QuestImportSystem final : public ImportSystem<QuestData, QuestsCollection> {};

} // namespace Vesperlock::inline General::inline Systems::inline Importers

/*
 * Describes the save's tables, each as a name and a list of columns that tie a struct member to
 * its name in the save. Each description is a function-local static: it is built on the first
 * call, initialized once even with several threads, and then shared by reference. The strings
 * belong to the save's format, so a member can be renamed as long as its string stays. A new table
 * needs its own Table function and an entry in AllTables.
 */
#include "General/Data/Rows.h"

#include <array>

namespace Vesperlock::inline General::inline Data::Rows {

using Engine::Column;

// Callers get the same object each time, so AllTables can keep its address. SavedRow looks a row
// up by Id and takes the first match, so a second row with the same Id would go unread.
const Engine::Table& Items::Table() {
    // The member is a template argument, so removing or renaming it without a change here fails to
    // compile.
    static const Engine::Table table{"Items",
                                     {
                                         Column::Of<&Items::Id>("Id"),
                                         Column::Of<&Items::Count>("Count"),
                                     }};
    return table;
}

// State holds the number of an enumeration value, so renumbering that enumeration would change
// what existing saves mean.
const Engine::Table& Buildings::Table() {
    static const Engine::Table table{"Buildings",
                                     {
                                         Column::Of<&Buildings::Id>("Id"),
                                         Column::Of<&Buildings::State>("State"),
                                     }};
    return table;
}

const Engine::Table& Collections::Table() {
    static const Engine::Table table{"Collections",
                                     {
                                         Column::Of<&Collections::Id>("Id"),
                                         Column::Of<&Collections::CollectedTimes>("CollectedTimes"),
                                     }};
    return table;
}

// There is no level column. BalanceExtensions can derive a location level from a progress value: 8
// gives level 2.
const Engine::Table& Locations::Table() {
    static const Engine::Table table{"Locations",
                                     {
                                         Column::Of<&Locations::Id>("Id"),
                                         Column::Of<&Locations::Progress>("Progress"),
                                         Column::Of<&Locations::Anomaly>("Anomaly"),
                                         Column::Of<&Locations::HintsMode>("HintsMode"),
                                     }};
    return table;
}

const Engine::Table& Quests::Table() {
    static const Engine::Table table{"Quests",
                                     {
                                         Column::Of<&Quests::Id>("Id"),
                                         Column::Of<&Quests::HasChanges>("HasChanges"),
                                         Column::Of<&Quests::State>("State"),
                                     }};
    return table;
}

// A member added to the struct has to be listed here as well, or this description leaves it out.
// The time columns are text with the day first, so sorting them as text does not give the order in
// time.
const Engine::Table& Profiles::Table() {
    static const Engine::Table table{"Profiles",
                                     {
                                         Column::Of<&Profiles::Id>("Id"),
                                         Column::Of<&Profiles::UID>("UID"),
                                         Column::Of<&Profiles::Nick>("Nick"),
                                         Column::Of<&Profiles::Avatar>("Avatar"),
                                         Column::Of<&Profiles::Session>("Session"),
                                         Column::Of<&Profiles::EnergyChargeTime>("EnergyChargeTime"),
                                         Column::Of<&Profiles::FirstRunTime>("FirstRunTime"),
                                         Column::Of<&Profiles::LastRunTime>("LastRunTime"),
                                         Column::Of<&Profiles::LastFreeRouletteTurnTime>("LastFreeRouletteTurnTime"),
                                         Column::Of<&Profiles::LanguageCode>("LanguageCode"),
                                         Column::Of<&Profiles::WearHairItemId>("WearHairItemId"),
                                         Column::Of<&Profiles::WearHatItemId>("WearHatItemId"),
                                         Column::Of<&Profiles::WearGlassesItemId>("WearGlassesItemId"),
                                         Column::Of<&Profiles::WearShirtItemId>("WearShirtItemId"),
                                         Column::Of<&Profiles::WearEarringsItemId>("WearEarringsItemId"),
                                         Column::Of<&Profiles::WearTattooItemId>("WearTattooItemId"),
                                         Column::Of<&Profiles::WearBeedsItemId>("WearBeedsItemId"),
                                         Column::Of<&Profiles::WearFacehairItemId>("WearFacehairItemId"),
                                         Column::Of<&Profiles::PlaySounds>("PlaySounds"),
                                         Column::Of<&Profiles::PlayMusic>("PlayMusic"),
                                     }};
    return table;
}

// Going through the Table functions builds any description that does not exist yet, so the list
// does not depend on the order in which files initialize their statics.
std::span<const Engine::Table* const> AllTables() {
    // Static because the returned span only refers to the array; with a local one the caller would
    // be left with a dangling view.
    static const std::array tables{&Items::Table(),     &Buildings::Table(), &Collections::Table(),
                                   &Locations::Table(), &Quests::Table(),    &Profiles::Table()};
    return tables;
}

} // namespace Vesperlock::inline General::inline Data::Rows

#pragma once

#include "Engine/Storage/Table.h"

#include <span>

/// The save's format: one struct per table, one member per column. Flags are 0 or 1, enumerations their value.
namespace Vesperlock::inline General::inline Data::Rows {

struct Items {
    static const Engine::Table& Table();

    int Id = 0;
    int Count = 0;
};

struct Buildings {
    static const Engine::Table& Table();

    int Id = 0;
    int State = 0;
};

struct Collections {
    static const Engine::Table& Table();

    int Id = 0;
    int CollectedTimes = 0;
};

struct Locations {
    static const Engine::Table& Table();

    int Id = 0;
    int Progress = 0;
    int Anomaly = 0;
    int HintsMode = 0;
};

struct Quests {
    static const Engine::Table& Table();

    int Id = 0;
    int HasChanges = 0;
    int State = 0;
};

/// Times are UTC, as "dd/MM/yyyy HH:mm:ss". An empty wear slot is 0.
struct Profiles {
    static const Engine::Table& Table();

    int Id = 0;
    std::string UID;
    std::string Nick;
    int Avatar = 0;
    int Session = 0;
    std::string EnergyChargeTime;
    std::string FirstRunTime;
    std::string LastRunTime;
    std::string LastFreeRouletteTurnTime;
    std::string LanguageCode;
    int WearHairItemId = 0;
    int WearHatItemId = 0;
    int WearGlassesItemId = 0;
    int WearShirtItemId = 0;
    int WearEarringsItemId = 0;
    int WearTattooItemId = 0;
    int WearBeedsItemId = 0;
    int WearFacehairItemId = 0;
    int PlaySounds = 0;
    int PlayMusic = 0;
};

std::span<const Engine::Table* const> AllTables();

} // namespace Vesperlock::inline General::inline Data::Rows

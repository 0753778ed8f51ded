#pragma once

#include "General/Data/Items/ItemData.h"

namespace Vesperlock::inline General::inline Data {

class BoosterItemData final : public ItemData {};

class FixtureItemData final : public ItemData {};

class WeaponItemData final : public ItemData {};

/// Whether it drops depends on the state of its quest.
class QuestItemData : public ItemData {
public:
    static void Describe(Engine::Schema<QuestItemData>& schema);

    int Quest() const { return _questId; }

private:
    int _questId = 0;
};

/// A part of a collection.
class CollectionItemData : public QuestItemData {
public:
    static void Describe(Engine::Schema<CollectionItemData>& schema);

    int Collection() const { return _collectionId; }

private:
    int _collectionId = 0;
};

/// What combining a collection yields.
class CollectionResultItemData final : public CollectionItemData {};

/// A resource of the game. Its changes are also announced with their reason.
class SystemItemData : public ItemData {
public:
    void ChangeCount(int delta, std::string_view reason) override;
};

class ExperienceItemData final : public SystemItemData {};

/// Every change of its count stamps the profile, which starts a new restore period.
class EnergyItemData final : public SystemItemData {
public:
    static void Describe(Engine::Schema<EnergyItemData>& schema);

    /// Seconds per restored point.
    int EnergyRestoreTime() const { return _energyRestoreTime; }
    /// Follows from the player's level; 0 until the game has loaded.
    int MaxEnergy() const { return _maxEnergy; }
    void SetMaxEnergy(int maxEnergy) { _maxEnergy = maxEnergy; }

    void ChangeCount(int delta, std::string_view reason) override;

private:
    int _energyRestoreTime = 0;
    int _maxEnergy = 0;
};

class UsableItemData : public ItemData {
public:
    virtual void Use() = 0;
};

} // namespace Vesperlock::inline General::inline Data

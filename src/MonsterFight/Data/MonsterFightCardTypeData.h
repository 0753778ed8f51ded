#pragma once

#include "Engine/Content/Asset.h"

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::MonsterFight::inline Data {

/// What a card does when it is opened. Every card of one type shares the asset.
class MonsterFightCardTypeData : public Engine::Asset {
public:
    static void Describe(Engine::Schema<MonsterFightCardTypeData>& schema);

    /// The card face's picture and its background.
    const Engine::Sprite* Icon() const { return _icon; }
    const Engine::Sprite* Background() const { return _background; }
    int Power() const { return _power; }

    /// Applies the type to the fight; the judging, and a monster turn it starts, run inside.
    void Use() const;

protected:
    virtual void Apply() const = 0;

private:
    const Engine::Sprite* _icon = nullptr;
    const Engine::Sprite* _background = nullptr;
    int _power = 0;
    int _useAudioRecordId = 0;
};

/// Takes `Power` off the monster's health, down to 0.
class MonsterFightAttackCardTypeData final : public MonsterFightCardTypeData {
    void Apply() const override;
};

/// Gives the monster `Power` more health. A mistake.
class MonsterFightDefenseCardTypeData final : public MonsterFightCardTypeData {
    void Apply() const override;
};

/// Heals the player by `Power`, or, as a mistake, the monster.
class MonsterFightHealthPotionCardTypeData final : public MonsterFightCardTypeData {
public:
    static void Describe(Engine::Schema<MonsterFightHealthPotionCardTypeData>& schema);

    bool HealMonster() const { return _healMonster; }

private:
    void Apply() const override;

    bool _healMonster = false;
};

/// Takes `Power` seconds off the location's timer, down to 0. A mistake.
class MonsterFightTimeCardTypeData final : public MonsterFightCardTypeData {
    void Apply() const override;
};

/// Drops an item, which the player keeps only if the fight is won.
class MonsterFightBonusCardTypeData final : public MonsterFightCardTypeData {
public:
    static void Describe(Engine::Schema<MonsterFightBonusCardTypeData>& schema);

private:
    void Apply() const override;

    int _bonusItemId = 0;
    int _count = 1;
};

} // namespace Vesperlock::MonsterFight::inline Data

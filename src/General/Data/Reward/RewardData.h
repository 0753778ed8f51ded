#pragma once

#include "Engine/Content/Asset.h"

namespace Vesperlock::inline General::inline Data {

/// An amount of an item that a record grants.
class RewardData : public Engine::Asset {
public:
    static void Describe(Engine::Schema<RewardData>& schema);

    int ItemId() const { return _itemId; }
    virtual int Count() const { return _count; }

private:
    int _itemId = 0;
    int _count = 0;
};

using RewardList = std::vector<const RewardData*>;

/// Rewards that are authored together.
class RewardGroup {
public:
    static void Describe(Engine::Schema<RewardGroup>& schema);

    const RewardList& Rewards() const { return _rewards; }

private:
    RewardList _rewards;
};

} // namespace Vesperlock::inline General::inline Data

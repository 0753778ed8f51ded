#pragma once

namespace Vesperlock::inline General::inline Data {

/// One movement of an item within a transaction.
struct ResourceData {
    enum class ResourceType { Income = 0, Outgoings = 1 };

    int TransactionId = 0;
    int ItemId = 0;
    int Count = 0;
    ResourceType Type = ResourceType::Income;
};

struct TransactionData {
    enum class TransactionType { External = 0, Internal = 1 };
    enum class TransactionState { Idle = 0, Ready = 1, Failed = 2, Processed = 3 };

    int Id = 0;
    TransactionType Type = TransactionType::External;
    TransactionState State = TransactionState::Idle;
};

} // namespace Vesperlock::inline General::inline Data

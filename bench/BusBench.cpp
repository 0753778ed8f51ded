/*
 * Times the delivery of one signal to twenty receivers, once by plain member calls and once
 * through SignalsManager, so that the difference is what the bus costs.
 */
#include "Allocations.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::Bench {
namespace {

struct Receiver : Engine::Object {
    int64_t Sum = 0;

    void OnItemChanged(const ItemStateChangedSignal& signal) { Sum += signal.ItemId; }
};

using Receivers = std::array<Receiver, 20>;

void Direct(benchmark::State& state) {
    Receivers receivers;
    auto method = &Receiver::OnItemChanged;
    // Hides the pointer's value from the optimizer, which could otherwise resolve the calls at
    // compile time and inline them.
    benchmark::DoNotOptimize(method);
    for ([[maybe_unused]] auto iteration : state) {
        const ItemStateChangedSignal signal{.ItemId = 1};
        for (Receiver& receiver : receivers) {
            (receiver.*method)(signal);
        }
    }
}

void Send(benchmark::State& state) {
    Engine::Application application({});
    application.World().AddScene(std::make_unique<Engine::SceneObject>("Bus")).Root().AddComponent<SignalsManager>();
    Receivers receivers;
    for (Receiver& receiver : receivers) {
        SignalsManager::Instance().AddListener<&Receiver::OnItemChanged>(&receiver);
    }
    // Built after the listeners are added, so that their set-up is not counted; as the last local
    // it is also destroyed before the receivers and the application.
    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto iteration : state) {
        SignalsManager::Instance().Send(ItemStateChangedSignal{.ItemId = 1});
    }
}

BENCHMARK(Direct)->Name("Bus/Direct");
BENCHMARK(Send)->Name("Bus/Send");

} // namespace
} // namespace Vesperlock::Bench

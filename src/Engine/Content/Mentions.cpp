#include "Engine/Content/Mentions.h"

#include "Engine/Core/RunState.h"

namespace Vesperlock::Engine {

void Mentions::Note(Mention mention) {
    if (auto& mentions = RunState<Mentions>(); mentions.IsCollecting) {
        mentions.All.push_back(std::move(mention));
    }
}

} // namespace Vesperlock::Engine

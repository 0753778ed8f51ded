#pragma once

#include "Engine/Core/Component.h"

namespace Vesperlock::Engine {

/// Keeps the label on its object showing one term in the player's language: for captions that no code sets.
class LocalizedText final : public Component {
public:
    static void Describe(Schema<LocalizedText>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() const;

    std::string _term;
};

} // namespace Vesperlock::Engine

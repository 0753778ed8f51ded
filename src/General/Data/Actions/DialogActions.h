#pragma once

#include "General/Data/Actions/ActionData.h"

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::inline General::inline Data::inline Actions {

class ShowMonologueActionData final : public ActionData {
public:
    static void Describe(Engine::Schema<ShowMonologueActionData>& schema);

    void Schedule() const override;

private:
    std::string _message;
    int _actorId = 0;
};

/// The message is shown as it is written, in every language.
class ShowNotificationActionData final : public ActionData {
public:
    static void Describe(Engine::Schema<ShowNotificationActionData>& schema);

    void Schedule() const override;

private:
    const Engine::Sprite* _icon = nullptr;
    std::string _message;
    bool _isGlad = false;
};

class ShowQuestInfoActionData final : public ActionData {
public:
    static void Describe(Engine::Schema<ShowQuestInfoActionData>& schema);

    void Schedule() const override;

private:
    int _questId = 0;
};

class ShowRateActionData final : public ActionData {
public:
    void Schedule() const override;
};

class ShowRouletteActionData final : public ActionData {
public:
    void Schedule() const override;
};

class ShowStoreActionData final : public ActionData {
public:
    static void Describe(Engine::Schema<ShowStoreActionData>& schema);

    void Schedule() const override;

private:
    int _filterCategoryId = 0;
};

} // namespace Vesperlock::inline General::inline Data::inline Actions

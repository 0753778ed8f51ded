#pragma once

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Prefabs.h"
#include "Engine/Content/Schema.h"
#include "General/Presenters/Cache/ICacheable.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline Cache {

/// A pool of one kind of scene object. A location change takes back everything that was handed out.
template <class TSelf, std::derived_from<ICacheable> TPrefab>
class PrefabCache : public MonoSingleton<TSelf> {
public:
    static void Describe(Engine::Schema<PrefabCache>& schema) {
        schema.Field("prefabReference", &PrefabCache::_prefabReference);
        schema.Field("containerTransform", &PrefabCache::_containerTransform);
        schema.Field("initialCacheSize", &PrefabCache::_initialCacheSize).AtLeast(0);
    }

    /// Switched off and under the pool's container: the caller places it, sets it up and switches it on.
    TPrefab& Spawn() { return Spawn(false); }

    /// Does nothing for an object that is back already.
    void Despawn(TPrefab& instance) {
        if (std::erase(_spawnedObjects, &instance) == 0) {
            return;
        }
        instance.OnDespawn();
        instance.Owner().SetParent(_containerTransform->Owner());
        instance.Owner().SetActive(false);
        _cache.emplace_back(&instance);
    }

    void Despawn() {
        for (const auto& instance : std::vector(_spawnedObjects)) {
            if (instance) {
                Despawn(*instance);
            }
        }
    }

protected:
    void OnEnable() override {
        SignalsManager::Instance().AddListener<ChangeLocationSignal, &PrefabCache::OnChangeLocation>(this);
    }

    void OnDisable() override {
        SignalsManager::Instance().RemoveListener<ChangeLocationSignal, &PrefabCache::OnChangeLocation>(this);
    }

    void OnFirstFrame() override { this->StartRoutine(InstantiateObjects()); }

private:
    /// One object a frame, so that filling the pool stalls none.
    Routine InstantiateObjects() {
        _objectPrefab = co_await Engine::Prefabs::Load(_prefabReference);
        for (int i = 0; i < _initialCacheSize; ++i) {
            Despawn(Spawn(true));
            co_await NextFrame();
        }
    }

    TPrefab& Spawn(bool forceNew) {
        TPrefab& instance = forceNew || _cache.empty() ? NewObject() : TakeIdleObject();
        instance.Owner().SetActive(false);
        _spawnedObjects.emplace_back(&instance);
        return instance;
    }

    TPrefab& NewObject() {
        if (!_objectPrefab) {
            _objectPrefab = Engine::Prefabs::Load(_prefabReference).Result();
        }
        return Engine::Instantiate(_objectPrefab->GetComponent<TPrefab>(), _containerTransform->Owner());
    }

    TPrefab& TakeIdleObject() {
        TPrefab& instance = *_cache.back();
        _cache.pop_back();
        return instance;
    }

    void OnChangeLocation() { Despawn(); }

    Engine::PrefabReference _prefabReference;
    Engine::Handle<Engine::Transform> _containerTransform;
    int _initialCacheSize = 0;

    std::vector<Engine::Handle<TPrefab>> _spawnedObjects;
    std::vector<Engine::Handle<TPrefab>> _cache;
    Engine::Handle<Engine::SceneObject> _objectPrefab;
};

} // namespace Vesperlock::inline General::inline Presenters::inline Cache

#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "game/common/report.h"
#include "game/framework/singletons/singleton_mono.h"
#include "game/framework/type_name.h"

namespace pawpair::framework {

// A T that the scene must already hold: Instance finds it, or reports the missing component on
// every request and gives null.
template <class T>
class SingletonBind : public SingletonMono<T> {
  public:
    static T* Instance();
};

// A T found in the scenes, or else made on a new object named after T (with a warning).
template <class T>
class SingletonFree : public SingletonMono<T> {
  public:
    static T& Instance();
};

// A T made from the template "Prefabs/<T>/<T>", or null (with an error) when there is no such
// template or it holds no T at its root.
template <class T>
class SingletonResources : public SingletonMono<T> {
  public:
    static T* Instance();
    static std::string TemplatePath();
};

// Base, with the instance's object kept alive across scene loads. The object is marked before the
// instance is claimed, so a duplicate is removed from the surviving scene too.
template <class Base>
class SurvivesSceneLoads : public Base {
  protected:
    void Awake() override {
        engine::DontDestroyOnLoad(this->gameObject());
        Base::Awake();
    }
};

template <class T>
using SingletonBindAlive = SurvivesSceneLoads<SingletonBind<T>>;
template <class T>
using SingletonFreeAlive = SurvivesSceneLoads<SingletonFree<T>>;
template <class T>
using SingletonResourcesAlive = SurvivesSceneLoads<SingletonResources<T>>;

template <class T>
T* SingletonBind<T>::Instance() {
    if (T* stored = SingletonMono<T>::StoredInstance()) {
        return stored;
    }
    T* found = engine::FindObjectOfType<T>();
    if (found == nullptr) {
        Report::Error("[Singleton] Class " + FullTypeName(typeid(T)) +
                      " must be added to scene before run!");
        return nullptr;
    }
    SingletonMono<T>::StoreInstance(*found);
    return found;
}

template <class T>
T& SingletonFree<T>::Instance() {
    if (T* stored = SingletonMono<T>::StoredInstance()) {
        return *stored;
    }
    T* found = engine::FindObjectOfType<T>();
    if (found == nullptr) {
        Report::Warning("[Singleton] Class " + FullTypeName(typeid(T)) +
                        " not found! Create empty instance");
        found = &engine::World::Current().CreateObject(TypeName(typeid(T))).AddComponent<T>();
    }
    SingletonMono<T>::StoreInstance(*found);
    return *found;
}

template <class T>
std::string SingletonResources<T>::TemplatePath() {
    const std::string name = TypeName(typeid(T));
    return "Prefabs/" + name + "/" + name;
}

template <class T>
T* SingletonResources<T>::Instance() {
    if (T* stored = SingletonMono<T>::StoredInstance()) {
        return stored;
    }
    const std::string path = TemplatePath();
    const engine::Template* original = engine::Resources::LoadTemplate(path);
    std::unique_ptr<engine::GameObject> tree = original != nullptr ? original->Build() : nullptr;
    if (!tree || tree->GetComponent<T>() == nullptr) {
        Report::Error("[" + TypeName(typeid(T)) + "] Wrong resources path: " + path + "!");
        return nullptr;
    }
    engine::GameObject& root = engine::World::Current().activeScene().AddRoot(std::move(tree));
    T* made = root.GetComponent<T>();
    SingletonMono<T>::StoreInstance(*made);
    return made;
}

}  // namespace pawpair::framework

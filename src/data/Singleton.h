#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Base of scene managers that exist once: Instance is the cached component while its
// object lives, else the first one found in the loaded scenes, else a new object named
// after the type carrying a new T. Nothing happens when a T is created; the look-up runs
// on access only.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* cached = instance.get()) return cached;
        T* found = engine::GameObject::FindObjectOfType<T>();
        if (found == nullptr)
            found = engine::GameObject::Create(TypeName())->template AddComponent<T>();
        instance = found;
        return found;
    }

protected:
    Singleton() = default;

private:
    // The type's own name, without namespaces ("TableDataManager").
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        auto separator = name.rfind("::");
        return separator == std::string::npos ? name : name.substr(separator + 2);
    }

    static inline engine::Ref<T> instance;
};

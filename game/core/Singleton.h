#pragma once

// The single-instance bases through which the game reaches single objects.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

// A plain object made on first use and kept for the whole run.
template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (!instance) instance = new T();  // never destroyed: callbacks may reach it until exit
        return *instance;
    }

  protected:
    static inline T* instance = nullptr;
};

// The class name without its namespace, for log lines.
template <class T>
std::string ShortTypeName() {
    int status = 0;
    char* raw = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : typeid(T).name();
    std::free(raw);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// A scene component found in the loaded scenes on first use, and again after its object is gone.
template <class T>
class SingletonComponent : public engine::Component {
  public:
    static T* Instance() {
        if (!instance.Get()) {
            if (auto* e = engine::Engine::CurrentOrNull()) instance = e->FindFirst<T>();
            if (!instance.Get()) engine::Log::Error(ShortTypeName<T>() + " == null");
        }
        return instance.Get();
    }

  protected:
    static inline engine::Handle<T> instance;
};

// The component T on the same object, looked up once and again after it is gone.
template <class T>
class BaseMainComponent : public engine::Component {
  public:
    T* Main() {
        if (!main_.Get()) main_ = GetComponent<T>();
        return main_.Get();
    }

  protected:
    engine::Handle<T> main_;
};

}  // namespace game

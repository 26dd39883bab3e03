#pragma once

#include <map>
#include <string>

class ZCWindow;

// The process-wide map from window class name (exact, case-sensitive) to a
// function making a new, not yet loaded window of that class. The window
// manager asks it before its default factory. It is made on first use and
// then already holds the engine's own classes ("G_WINDOW_CONFIRM"), so that
// they resolve in every program that links the engine: registrations by
// static initialisers in a static library are dropped by the linker when
// nothing else refers to their file. Registering a name again replaces its
// function.
class ZCWindowClassRegistry {
public:
    using CreateFunction = ZCWindow* (*)();

    static ZCWindowClassRegistry& Instance();

    void Register(const std::string& className, CreateFunction create);
    // Null when the name is not registered.
    CreateFunction Find(const std::string& className) const;

private:
    ZCWindowClassRegistry();
    std::map<std::string, CreateFunction> classes;
};

// A new window of the registered class, or null.
ZCWindow* CreateRegisteredWindow(const std::string& className);

// Registers T (default-constructed) under the name and answers its create
// function; a static initialiser may keep the answer to run this before main.
template <typename T>
ZCWindowClassRegistry::CreateFunction RegisterWindowClass(const std::string& className) {
    ZCWindowClassRegistry::CreateFunction create = []() -> ZCWindow* { return new T(); };
    ZCWindowClassRegistry::Instance().Register(className, create);
    return create;
}

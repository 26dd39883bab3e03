/*
 * Resolves window class names to create functions in one shared map; CreateRegisteredWindow calls
 * the function it finds and answers null otherwise, on which the window manager turns to its
 * default factory.
 */
#include "engine/gui/windows/window_class_registry.h"

#include "engine/gui/windows/window_confirm.h"

ZCWindowClassRegistry& ZCWindowClassRegistry::Instance() {
    static ZCWindowClassRegistry registry;
    return registry;
}

ZCWindowClassRegistry::ZCWindowClassRegistry() {
    // The engine's classes are put in directly: registering them through
    // Instance here would re-enter the registry's construction.
    classes[kConfirmWindowClass] = &CreateConfirmWindow;
}

void ZCWindowClassRegistry::Register(const std::string& className, CreateFunction create) {
    classes[className] = create;
}

ZCWindowClassRegistry::CreateFunction ZCWindowClassRegistry::Find(const std::string& className) const {
    auto it = classes.find(className);
    // A null function registered under a name looks the same to callers as an unknown name.
    return it != classes.end() ? it->second : nullptr;
}

ZCWindow* CreateRegisteredWindow(const std::string& className) {
    ZCWindowClassRegistry::CreateFunction create = ZCWindowClassRegistry::Instance().Find(className);
    return create != nullptr ? create() : nullptr;
}

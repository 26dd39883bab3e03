#pragma once

class ZICommandBase;

// What the history tells its owner. The first and third notifications are
// never called by the history; they keep the slots of the interface.
class ZICommandDelegate {
public:
    virtual ~ZICommandDelegate() = default;
    virtual void OnCommandWillExecute(ZICommandBase*) {}
    virtual void OnCommandExecuted(ZICommandBase* command) = 0;
    virtual void OnCommandWillUndo(ZICommandBase*) {}
    virtual void OnCommandUndone(ZICommandBase* command) = 0;
};

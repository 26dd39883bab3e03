#pragma once

#include <string>

// A player move that can be taken back. Execute answers true when the move
// happened (the history then keeps the command).
class ZICommandBase {
public:
    explicit ZICommandBase(const char* name) : name_(name != nullptr ? name : "") {}
    virtual ~ZICommandBase() = default;
    virtual bool Execute() = 0;
    virtual void Undo() = 0;
    virtual bool CanUndo() { return true; }
    const std::string& GetName() const { return name_; }

    ZICommandBase(const ZICommandBase&) = delete;
    ZICommandBase& operator=(const ZICommandBase&) = delete;

private:
    std::string name_;
};

#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <vector>

class ZICommandBase;
class ZICommandDelegate;

// The executed commands of a deal, oldest first; owns them. Main thread only.
class ZCCommandHistory {
public:
    ZCCommandHistory() = default;
    ~ZCCommandHistory();
    ZCCommandHistory(const ZCCommandHistory&) = delete;
    ZCCommandHistory& operator=(const ZCCommandHistory&) = delete;

    // Executes the command; keeps it when it answers true, deletes it
    // otherwise. False for null.
    bool Push(ZICommandBase* command);
    // Undoes and deletes the newest command that can be undone.
    bool UndoLast();
    // Deletes every command without telling the delegate.
    void Clear();
    // Takes out, without undoing them or telling the delegate, the commands
    // of that name, oldest first; the caller owns them then.
    std::vector<std::unique_ptr<ZICommandBase>> TakeNamed(const std::string& name);
    void SetDelegate(ZICommandDelegate* delegate) { delegate_ = delegate; }
    size_t GetCount() const { return commands_.size(); }
    bool IsEmpty() const { return commands_.empty(); }
    const ZICommandBase* GetNewest() const { return commands_.empty() ? nullptr : commands_.back(); }

private:
    std::list<ZICommandBase*> commands_;
    ZICommandDelegate* delegate_ = nullptr;
};

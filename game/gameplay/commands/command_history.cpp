/*
 * Runs player moves and keeps the successful ones so that they can be taken back, newest first.
 * Push takes ownership at once, so a caller must not touch a non-null command after a false
 * answer. The delegate hears of a move after it has run and of an undo before the command is
 * deleted, so it must not keep the pointer from the undo.
 */
#include "game/gameplay/commands/command_history.h"

#include "game/gameplay/commands/command_base.h"
#include "game/gameplay/commands/command_delegate.h"

ZCCommandHistory::~ZCCommandHistory() { Clear(); }

bool ZCCommandHistory::Push(ZICommandBase* command) {
    if (command == nullptr) return false;
    if (!command->Execute()) {
        delete command;
        return false;
    }
    commands_.push_back(command);
    if (delegate_ != nullptr) delegate_->OnCommandExecuted(command);
    return true;
}

bool ZCCommandHistory::UndoLast() {
    if (commands_.empty()) return false;
    auto found = commands_.end();
    for (auto it = commands_.end(); it != commands_.begin();) {
        --it;
        // Commands that refuse are stepped over and stay listed, so an older move may be undone
        // before a newer one.
        if ((*it)->CanUndo()) {
            found = it;
            break;
        }
    }
    if (found == commands_.end()) return false;
    ZICommandBase* command = *found;
    // Unlinked first: an undo's events may reach code that clears the history.
    commands_.erase(found);
    command->Undo();
    if (delegate_ != nullptr) delegate_->OnCommandUndone(command);
    delete command;
    return true;
}

void ZCCommandHistory::Clear() {
    // Taken out first: a command's destructor must not see itself listed.
    std::list<ZICommandBase*> commands;
    commands.swap(commands_);
    for (ZICommandBase* command : commands) delete command;
}

std::vector<std::unique_ptr<ZICommandBase>> ZCCommandHistory::TakeNamed(const std::string& name) {
    std::vector<std::unique_ptr<ZICommandBase>> taken;
    for (auto it = commands_.begin(); it != commands_.end();) {
        if (*it != nullptr && (*it)->GetName() == name) {
            // Ownership moves to the result before the entry is erased; erasing drops only the raw
            // pointer.
            taken.emplace_back(*it);
            it = commands_.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

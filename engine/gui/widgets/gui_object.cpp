#include "engine/gui/widgets/gui_object.h"

#include "engine/core/delegate.h"
#include "engine/platform/app/input.h"

namespace ZOR {

ZC_GUI_OBJECT::ZC_GUI_OBJECT(int32_t id) : transform(new ZS_TRANSFORM()) {
    event.id = id;
    // A press handler may read the cursor before any move reached the widget.
    // Widgets are also made on the loading thread while the pump moves the
    // pointer: the position is read from the input's shared copy.
    if (gInput != nullptr) {
        const ZS_POINT at = gInput->GetSharedMousePosition();
        cursorX = at.x;
        cursorY = at.y;
    }
}

ZC_GUI_OBJECT::~ZC_GUI_OBJECT() {
    delete transform;
    transform = nullptr;
    for (ZC_GUI_OBJECT* child : children) delete child;
}

void ZC_GUI_OBJECT::SetPosition(float x, float y, float z) { transform->SetPosition(x, y, z); }

void ZC_GUI_OBJECT::SetSize(float, float) {}

void ZC_GUI_OBJECT::SetEnabled(bool value) {
    enabled = value;
    for (ZC_GUI_OBJECT* child : children) child->SetEnabled(value);
}

void ZC_GUI_OBJECT::OnAlphaChanged(float) {}

void ZC_GUI_OBJECT::AddChild(ZC_GUI_OBJECT* child) {
    if (child == nullptr) return;
    child->parent = this;
    child->transform->parent = transform;
    child->owner = owner;
    children.push_back(child);
}

ZC_GUI_OBJECT* ZC_GUI_OBJECT::FindById(int32_t id) {
    for (ZC_GUI_OBJECT* child : children) {
        if (child->GetId() == id) return child;
        if (ZC_GUI_OBJECT* found = child->FindById(id)) return found;
    }
    return nullptr;
}

ZS_GUI_EVENT* ZC_GUI_OBJECT::DispatchPointerDown() { return DispatchTo(Dispatch::Down); }
ZS_GUI_EVENT* ZC_GUI_OBJECT::DispatchPointerUp() { return DispatchTo(Dispatch::Up); }
ZS_GUI_EVENT* ZC_GUI_OBJECT::DispatchPointerMove() { return DispatchTo(Dispatch::Move); }
ZS_GUI_EVENT* ZC_GUI_OBJECT::DispatchUpdate() { return DispatchTo(Dispatch::Update); }

ZS_GUI_EVENT* ZC_GUI_OBJECT::DispatchTo(Dispatch kind) {
    if (!enabled) return nullptr;
    // Moves are also dispatched on the loading thread (a page indicator
    // refreshing its buttons as it is made): the shared copy of the position.
    if (kind == Dispatch::Move && gInput != nullptr) {
        const ZS_POINT at = gInput->GetSharedMousePosition();
        cursorX = at.x;
        cursorY = at.y;
    }
    // By position, the count read at every step: a widget's reaction may add
    // widgets here (they are asked in this walk) or empty the list.
    for (size_t i = 0; i < children.size(); ++i) {
        ZC_GUI_OBJECT* child = children[i];
        ZS_GUI_EVENT* answer = child->DispatchTo(kind);
        if (answer == nullptr) continue;
        if (IsGuiEventRecord(answer) && IsFocusEvent(answer->kind)) {
            MoveFocusTo(child, kind == Dispatch::Update);
        }
        return answer;
    }
    return OwnReaction(kind);
}

ZS_GUI_EVENT* ZC_GUI_OBJECT::OwnReaction(Dispatch kind) {
    switch (kind) {
        case Dispatch::Down: return OnPointerDown();
        case Dispatch::Up: return OnPointerUp();
        case Dispatch::Move: return OnPointerMove();
        case Dispatch::Update: return Update();
    }
    return nullptr;
}

void ZC_GUI_OBJECT::MoveFocusTo(const ZC_GUI_OBJECT* answering, bool onlyBefore) {
    focus = true;
    for (ZC_GUI_OBJECT* child : children) {
        if (child == answering) {
            if (onlyBefore) return;
            continue;
        }
        child->SetFocus(false);
    }
}

void ZC_GUI_OBJECT::LoadResourcesTree() {
    LoadResources();
    for (ZC_GUI_OBJECT* child : children) child->LoadResourcesTree();
}

void ZC_GUI_OBJECT::ReleaseResourcesTree() {
    ReleaseResources();
    for (ZC_GUI_OBJECT* child : children) child->ReleaseResourcesTree();
}

void ZC_GUI_OBJECT::DrawTree() {
    if (!visible) return;
    Draw();
    for (ZC_GUI_OBJECT* child : children) child->DrawTree();
}

void ZC_GUI_OBJECT::SetAlpha(float value) {
    alpha = value;
    for (ZC_GUI_OBJECT* child : children) child->SetAlpha(value);
    OnAlphaChanged(value);
}

void ZC_GUI_OBJECT::SetVisible(bool value) {
    visible = value;
    for (ZC_GUI_OBJECT* child : children) child->SetVisible(value);
}

void ZC_GUI_OBJECT::SetFocus(bool value) {
    focus = value;
    for (ZC_GUI_OBJECT* child : children) child->SetFocus(value);
}

ZS_GUI_EVENT* ZC_GUI_OBJECT::Report(int32_t kind, ZCDelegate* record) {
    event.kind = kind;
    if (record != nullptr) ZCDelegate::Invoke(record, reinterpret_cast<intptr_t>(this));
    return &event;
}

}  // namespace ZOR

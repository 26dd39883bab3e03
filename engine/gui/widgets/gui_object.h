#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/transform.h"
#include "engine/gui/widgets/gui_event.h"

struct ZCDelegate;
class ZCTexture;
class ZCGuiTree;

namespace ZOR {

// Type codes of the widget classes; the plain base and the widgets without a
// code of their own use 0.
enum : int32_t {
    GUI_TYPE_NONE = 0,
    GUI_TYPE_BUTTON5 = 1,
    GUI_TYPE_CHECKBOX5 = 2,
    GUI_TYPE_LINEBOX = 4,
    GUI_TYPE_PROGRESS_BAR = 5,
    GUI_TYPE_PANEL = 7,
    GUI_TYPE_IMAGE = 9,
    GUI_TYPE_SLIDER13 = 11,
    GUI_TYPE_WLABEL = 13,
    GUI_TYPE_LISTBOX = 14,
    GUI_TYPE_PANEL9 = 15,
    GUI_TYPE_CHECKBOX_IOS = 16,
};

// One node of a widget tree: an id, a transform under its parent's, flags,
// owned children and four callback records. Input reaches a widget through the
// dispatchers, which ask the children first (the first answer wins) and move
// the focus to the branch that reported a focus-moving kind. Main thread only;
// the dispatchers are not re-entrant.
class ZC_GUI_OBJECT {
public:
    explicit ZC_GUI_OBJECT(int32_t id);
    ZC_GUI_OBJECT(const ZC_GUI_OBJECT&) = delete;
    ZC_GUI_OBJECT& operator=(const ZC_GUI_OBJECT&) = delete;
    // Deletes the transform, then every child, first to last.
    virtual ~ZC_GUI_OBJECT();

    // --- the widget's own reactions (read the input themselves) ---
    virtual ZS_GUI_EVENT* Update() { return nullptr; }
    virtual void Draw() {}
    virtual ZS_GUI_EVENT* OnPointerUp() { return nullptr; }
    virtual ZS_GUI_EVENT* OnPointerDown() { return nullptr; }
    virtual ZS_GUI_EVENT* OnPointerMove() { return nullptr; }
    virtual float GetWidth() { return 0.0f; }
    virtual float GetHeight() { return 0.0f; }
    // Only used to group the draw lists.
    virtual ZCTexture* GetTexture() { return nullptr; }
    virtual void SetPosition(float x, float y, float z);
    virtual void SetSize(float width, float height);
    // Sets the flag here and on every child.
    virtual void SetEnabled(bool enabled);
    virtual void LoadResources() {}
    virtual void ReleaseResources() {}
    virtual void OnAlphaChanged(float alpha);

    // --- the tree ---

    // The child's parent, transform parent and owner come from this widget,
    // which owns the child from then on. Null is ignored.
    void AddChild(ZC_GUI_OBJECT* child);
    // Children in order, each tested before its own subtree; this widget is
    // not tested.
    ZC_GUI_OBJECT* FindById(int32_t id);

    ZS_GUI_EVENT* DispatchPointerDown();
    ZS_GUI_EVENT* DispatchPointerUp();
    // Stores the input's mouse position as the cursor first.
    ZS_GUI_EVENT* DispatchPointerMove();
    // A focus-moving answer clears the focus only of the children before it.
    ZS_GUI_EVENT* DispatchUpdate();

    void LoadResourcesTree();
    void ReleaseResourcesTree();
    // Own Draw and the children's, while visible (a hidden widget hides its
    // subtree).
    void DrawTree();
    // Stores the alpha here and below, then each widget's OnAlphaChanged.
    void SetAlpha(float alpha);
    void SetVisible(bool visible);
    void SetFocus(bool focus);

    int32_t GetId() const { return event.id; }
    int32_t GetType() const { return typeCode; }
    bool IsVisible() const { return visible; }
    bool IsEnabled() const { return enabled; }
    bool HasFocus() const { return focus; }
    float GetAlpha() const { return alpha; }
    ZS_TRANSFORM* GetTransform() const { return transform; }
    ZC_GUI_OBJECT* GetParent() const { return parent; }
    const std::vector<ZC_GUI_OBJECT*>& GetChildren() const { return children; }
    void* GetOwner() const { return owner; }
    void SetOwner(void* value) { owner = value; }
    int32_t GetCursorX() const { return cursorX; }
    int32_t GetCursorY() const { return cursorY; }
    const ZS_GUI_EVENT* GetEvent() const { return &event; }

    // The callback records (not owned), invoked with the widget as argument
    // when it reports enter, leave, press or click.
    ZCDelegate* enterRecord = nullptr;
    ZCDelegate* leaveRecord = nullptr;
    ZCDelegate* pressRecord = nullptr;
    ZCDelegate* clickRecord = nullptr;

protected:
    // Sets the kind, invokes the record (when any) with this widget and
    // answers the widget's event record.
    ZS_GUI_EVENT* Report(int32_t kind, ZCDelegate* record = nullptr);

    ZS_GUI_EVENT event;  // the id and the last event kind
    void* owner = nullptr;
    ZC_GUI_OBJECT* parent = nullptr;
    std::vector<ZC_GUI_OBJECT*> children;
    int32_t typeCode = GUI_TYPE_NONE;
    bool visible = true;
    bool enabled = true;
    bool focus = false;
    ZS_TRANSFORM* transform = nullptr;
    // The mouse position at the latest move dispatch; until one arrives, the
    // input's position at construction (0, 0 without an input).
    int32_t cursorX = 0;
    int32_t cursorY = 0;
    float alpha = 1.0f;

private:
    friend class ::ZCGuiTree;
    enum class Dispatch { Down, Up, Move, Update };
    ZS_GUI_EVENT* DispatchTo(Dispatch kind);
    ZS_GUI_EVENT* OwnReaction(Dispatch kind);
    void MoveFocusTo(const ZC_GUI_OBJECT* answering, bool onlyBefore);
};

}  // namespace ZOR

#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/bitmap_font.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_panel.h"
#include "engine/gui/widgets/hit_area.h"

namespace ZOR {

// A list of wide-text rows on a panel with one selected row, drawn with a
// glyph font. Rows are always shown from the first; a press on a shown row
// selects it, and the up and down arrows (released while the pointer is over
// the list) move the selection, also onto rows that are not shown.
class ZC_GUI_LISTBOX : public ZC_GUI_OBJECT {
public:
    static constexpr int32_t kDefaultShownRows = 3;
    // Shown rows of a row texture whose draw count is 0: every row.
    static constexpr int32_t kAllRows = 99999;
    static constexpr int kKeyUp = 38;
    static constexpr int kKeyDown = 40;

    ZC_GUI_LISTBOX(int32_t id, const std::string& listTexture, const std::string& panelTexture,
                   const std::string& sliderTexture, const std::string& fontTexture, const std::string& fontDescription,
                   float sliderButtonDistance);

    void Draw() override;
    ZS_GUI_EVENT* OnPointerUp() override;
    ZS_GUI_EVENT* OnPointerDown() override;
    ZS_GUI_EVENT* OnPointerMove() override;
    float GetWidth() override { return panel->GetWidth(); }
    float GetHeight() override { return panel->GetHeight(); }
    ZCTexture* GetTexture() override;
    // Hit rectangle, row height, the panel's size and the row meshes; a size
    // given before the first LoadResources (a description's "SIZE") is kept
    // and applied once the list is made.
    void SetSize(float width, float height) override;
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    // Appended unless the list already holds the most rows.
    void AddItem(const std::wstring& text);
    void AddItem(const std::string& utf8);
    void Clear();
    // "" outside the rows.
    std::wstring GetItem(int32_t index) const;
    // Null when the selection is not one of the rows.
    const wchar_t* GetSelectedItem() const;
    // The last row equal to the text; unchanged when none is.
    void SelectItem(const std::wstring& text);

    // Counts below 1 are ignored: the row height is the panel height over it.
    void SetVisibleCount(int32_t count);
    // Both colours.
    void SetTextColor(uint32_t argb);
    void SetSelectedColor(uint32_t argb) { selectedColor = argb; }
    void SetLeftMargin(int32_t value) { leftMargin = value; }
    void SetUpperMargin(int32_t value) { upperMargin = value; }
    // Shows that many rows, every row for a count below 1.
    void SetRowTexture(const std::string& name, int32_t drawCount);

    int32_t GetSelection() const { return selection; }
    void SetSelection(int32_t value) { selection = value; }
    size_t GetCount() const { return rows.size(); }
    int32_t GetShownRows() const { return shownRows; }
    int32_t GetRowHeight() const { return rowHeight; }
    uint32_t GetTextColor() const { return textColor; }
    uint32_t GetSelectedColor() const { return selectedColor; }
    int32_t GetLeftMargin() const { return leftMargin; }
    int32_t GetUpperMargin() const { return upperMargin; }
    const std::string& GetRowTextureName() const { return rowTextureName; }
    ZC_GUI_PANEL* GetPanel() const { return panel.get(); }
    ZCBitmapFont* GetFont() const { return font.get(); }
    // Kept from the description for a scroll slider; the list does not scroll.
    const std::string& GetSliderTexture() const { return sliderTexture; }
    float GetSliderButtonDistance() const { return sliderButtonDistance; }

    unsigned maxRows = UINT_MAX;

private:
    bool CursorInside() const;
    void PanelGlobal(ZS_TRANSFORM& out) const;
    // Row height from the panel's height, when both exist.
    void RowHeightFromPanel();
    void DrawRow(size_t row, float panelHeight, float x0, float y0);

    std::string listTexture;
    std::string sliderTexture;
    std::string fontTexture;
    std::string fontDescription;
    std::string rowTextureName;
    float sliderButtonDistance;
    std::unique_ptr<ZC_GUI_PANEL> panel;
    std::unique_ptr<ZCBitmapFont> font;
    std::unique_ptr<ZCMeshQuad> selectionMesh;
    std::unique_ptr<ZCMeshQuad> rowMesh;
    ZCHitArea hitArea;
    std::vector<std::wstring> rows;
    int32_t selection = 0;
    int32_t shownRows = kDefaultShownRows;
    int32_t rowHeight = 0;
    int32_t leftMargin = 0;
    int32_t upperMargin = 0;
    uint32_t textColor = 0xFF000000u;
    uint32_t selectedColor = 0xFF000000u;
    bool made = false;
    bool sizePending = false;
    float pendingWidth = 0.0f;
    float pendingHeight = 0.0f;
};

}  // namespace ZOR

/*
 * Lists text rows on a child panel and keeps one selected index. The first LoadResources loads the
 * panel, derives the row height, makes the font and meshes, and last applies a size stored by an
 * earlier SetSize. Draw goes through the shown rows, and DrawRow reuses one row quad and one
 * selection quad for all of them. OnPointerMove sets the focus that presses and arrow keys need,
 * and OnPointerDown turns the cursor's height into a row with the same rowHeight that drawing
 * uses. The index may lie outside the rows, so GetSelectedItem checks it.
 */
#include "engine/gui/widgets/gui_listbox.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/widget_font.h"
#include "engine/gui/widgets/widget_texture.h"
#include "engine/platform/app/input.h"

namespace ZOR {

namespace {

// A quad centred on a transform of its own under the list's.
std::unique_ptr<ZCMeshQuad> MakeRowQuad(const std::string& textureName, ZS_TRANSFORM* listTransform) {
    auto mesh = MakeWidgetQuad(textureName, nullptr);
    mesh->transform->parent = listTransform;
    mesh->SetHotSpot(HS_MID, 0.0f, 0.0f);
    return mesh;
}

}  // namespace

ZC_GUI_LISTBOX::ZC_GUI_LISTBOX(int32_t id, const std::string& listTextureValue, const std::string& panelTexture,
                               const std::string& sliderTextureValue, const std::string& fontTextureValue,
                               const std::string& fontDescriptionValue, float sliderButtonDistanceValue)
    : ZC_GUI_OBJECT(id),
      listTexture(listTextureValue),
      sliderTexture(sliderTextureValue),
      fontTexture(fontTextureValue),
      fontDescription(fontDescriptionValue),
      sliderButtonDistance(sliderButtonDistanceValue),
      panel(std::make_unique<ZC_GUI_PANEL>(1, panelTexture)) {
    typeCode = GUI_TYPE_LISTBOX;
    // The panel has a transform of its own; parented here, it follows the list when that moves.
    panel->GetTransform()->parent = transform;
}

ZCTexture* ZC_GUI_LISTBOX::GetTexture() { return selectionMesh ? selectionMesh->texture : nullptr; }

void ZC_GUI_LISTBOX::AddItem(const std::wstring& text) {
    if (rows.size() >= maxRows) return;
    rows.push_back(text);
}

void ZC_GUI_LISTBOX::AddItem(const std::string& utf8) { AddItem(pugi::as_wide(utf8)); }

void ZC_GUI_LISTBOX::Clear() {
    rows.clear();
    // Matches no row, so rows added afterwards start unselected; the down key then goes to row 0.
    selection = -1;
}

std::wstring ZC_GUI_LISTBOX::GetItem(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return std::wstring();
    return rows[static_cast<size_t>(index)];
}

const wchar_t* ZC_GUI_LISTBOX::GetSelectedItem() const {
    // The selection can stand outside the rows (an empty list, or the up key
    // on one): that is no selected row.
    if (selection < 0 || static_cast<size_t>(selection) >= rows.size()) return nullptr;
    // Points into the row's own string, so it must not be kept once the rows change.
    return rows[static_cast<size_t>(selection)].c_str();
}

void ZC_GUI_LISTBOX::SelectItem(const std::wstring& text) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == text) selection = static_cast<int32_t>(i);
    }
}

void ZC_GUI_LISTBOX::SetVisibleCount(int32_t count) {
    // The row height divides by this count.
    if (count < 1) return;
    shownRows = count;
    if (made) RowHeightFromPanel();
}

void ZC_GUI_LISTBOX::RowHeightFromPanel() {
    // Whole-number division: a panel 100 high with 3 shown rows gives 33 and leaves 1 over at the
    // bottom.
    if (shownRows >= 1) rowHeight = static_cast<int32_t>(panel->GetHeight()) / shownRows;
}

void ZC_GUI_LISTBOX::SetTextColor(uint32_t argb) {
    textColor = argb;
    selectedColor = argb;
}

void ZC_GUI_LISTBOX::SetRowTexture(const std::string& name, int32_t drawCount) {
    rowTextureName = name;
    shownRows = drawCount >= 1 ? drawCount : kAllRows;
}

void ZC_GUI_LISTBOX::SetSize(float width, float height) {
    if (!made) {
        sizePending = true;
        pendingWidth = width;
        pendingHeight = height;
        return;
    }
    hitArea.SetWidth(width);
    hitArea.SetHeight(height);
    if (shownRows >= 1) rowHeight = static_cast<int32_t>(height) / shownRows;
    panel->SetSize(width, height);
    const float lineHeight = font ? static_cast<float>(font->GetLineHeight()) : 0.0f;
    for (ZCMeshQuad* mesh : {selectionMesh.get(), rowMesh.get()}) {
        if (mesh == nullptr) continue;
        mesh->SetSize(width, lineHeight);
        mesh->SetHotSpot(HS_MID, 0.0f, 0.0f);
    }
}

void ZC_GUI_LISTBOX::LoadResources() {
    // Loaded first because the row height and the hit area below are read from the panel's size.
    panel->LoadResources();
    if (made) {
        RestoreWidgetFontTexture(font.get(), fontTexture);
        if (rowMesh) RestoreWidgetTexture(*rowMesh, rowTextureName);
        if (selectionMesh) RestoreWidgetTexture(*selectionMesh, listTexture);
        OnAlphaChanged(alpha);
        return;
    }
    // Set before the pending size is applied, since SetSize would otherwise just store it again.
    made = true;
    RowHeightFromPanel();
    font = MakeWidgetFont(fontDescription, fontTexture);
    if (font) font->SetColor(textColor);
    if (!rowTextureName.empty() && !rowMesh) {
        rowMesh = MakeRowQuad(rowTextureName, transform);
        // The row picture's own height replaces the panel's share, which comes to 0 when kAllRows
        // is the divisor and the panel is lower than that. A later SetSize or SetVisibleCount
        // divides the height anew.
        rowHeight = static_cast<int32_t>(rowMesh->GetSize().y);
    }
    selectionMesh = MakeRowQuad(listTexture, transform);
    hitArea.Set(ZCHitArea::RECTANGLE, panel->GetWidth(), panel->GetHeight(), panel->GetTransform());
    // Waits until the hit area, font and meshes exist, because SetSize resizes the area and the
    // meshes and takes their height from the font.
    if (sizePending) {
        sizePending = false;
        SetSize(pendingWidth, pendingHeight);
    }
    OnAlphaChanged(alpha);
}

void ZC_GUI_LISTBOX::ReleaseResources() {
    panel->ReleaseResources();
    GiveBackWidgetFontTexture(font.get());
    if (rowMesh) GiveBackWidgetTexture(*rowMesh);
    if (selectionMesh) GiveBackWidgetTexture(*selectionMesh);
}

void ZC_GUI_LISTBOX::OnAlphaChanged(float value) {
    panel->OnAlphaChanged(value);
    if (rowMesh) rowMesh->SetAlpha(value);
    if (selectionMesh) selectionMesh->SetAlpha(value);
}

void ZC_GUI_LISTBOX::PanelGlobal(ZS_TRANSFORM& out) const { panel->GetTransform()->GetGlobal(out); }

void ZC_GUI_LISTBOX::Draw() {
    if (!made) return;
    panel->Draw();
    const float panelWidth = panel->GetWidth();
    const float panelHeight = panel->GetHeight();
    ZS_TRANSFORM global;
    PanelGlobal(global);
    const int32_t lineHeight = font ? font->GetLineHeight() : 0;
    // Text starts a twentieth of the panel's width inside its left side: for a width of 200 that
    // is 90 left of the centre.
    const float x0 = global.position.x - (panelWidth / 2.0f - panelWidth / 20.0f);
    // The halves of the row and line heights are whole numbers.
    const float y0 = global.position.y - panelHeight / 2.0f + static_cast<float>(rowHeight / 2 - lineHeight / 2);
    // The count is raised to at least 0 before the cast, as a negative one would turn into a huge
    // size_t and show every row.
    const size_t shown = std::min(rows.size(), static_cast<size_t>(std::max(shownRows, 0)));
    for (size_t i = 0; i < shown; ++i) DrawRow(i, panelHeight, x0, y0);
}

void ZC_GUI_LISTBOX::DrawRow(size_t row, float panelHeight, float x0, float y0) {
    const float i = static_cast<float>(row);
    // The row's middle, measured from the panel's centre. With a panel 99 high and rows of 33,
    // rows 0, 1 and 2 come to -33, 0 and 33. The quads hang under the list's transform and use
    // this value, while the text below is placed from the global x0 and y0.
    const float y = i * static_cast<float>(rowHeight) - panelHeight / 2.0f + static_cast<float>(rowHeight) / 2.0f;
    if (rowMesh) {
        rowMesh->transform->SetPosition(0.0f, y, 0.0f);
        rowMesh->DrawWorld();
    }
    const bool selected = static_cast<int32_t>(row) == selection;
    if (selected && selectionMesh) {
        selectionMesh->transform->SetPosition(0.0f, y, 0.0f);
        selectionMesh->DrawWorld();
    }
    if (!font) return;
    // One font serves all rows, so the colour is set anew for each. The alpha is put on here as
    // well, because OnAlphaChanged leaves the font out.
    font->SetColor(selected ? selectedColor : textColor);
    font->SetAlpha(alpha);
    const float textY = static_cast<float>(static_cast<int32_t>(i * static_cast<float>(rowHeight) + y0) + upperMargin);
    font->DrawText(static_cast<float>(leftMargin) + x0, textY, rows[row].c_str());
}

bool ZC_GUI_LISTBOX::CursorInside() const {
    return hitArea.Contains(static_cast<float>(cursorX), static_cast<float>(cursorY));
}

ZS_GUI_EVENT* ZC_GUI_LISTBOX::OnPointerMove() {
    // The focus follows the pointer, so the arrow keys work only if its last move ended on the
    // list.
    focus = CursorInside();
    return nullptr;
}

ZS_GUI_EVENT* ZC_GUI_LISTBOX::OnPointerDown() {
    // The cursor is tested again because the focus dates from the last move, and the list may have
    // been moved or resized since.
    if (!focus || gInput == nullptr || !gInput->IsPressedNow(1) || !CursorInside()) return nullptr;
    // A row height of 0 (a panel lower than its shown rows) picks no row.
    if (rowHeight > 0) {
        ZS_TRANSFORM global;
        PanelGlobal(global);
        // Distance from the panel's top edge. With the panel centred at 300, 99 high, and the
        // cursor at 290, it is -10 + 49.5 = 39.5, which rows of 33 turn into row 1.
        const float offset = static_cast<float>(cursorY) - global.position.y + panel->GetHeight() / 2.0f;
        const int32_t row = static_cast<int32_t>(offset / static_cast<float>(rowHeight));
        // A press below the last row takes the last row; with no rows the selection becomes -1.
        selection = std::min(row, static_cast<int32_t>(rows.size()) - 1);
    }
    return Report(EVENT_PRESS, pressRecord);
}

ZS_GUI_EVENT* ZC_GUI_LISTBOX::OnPointerUp() {
    if (!focus || gInput == nullptr) return nullptr;
    const int32_t last = static_cast<int32_t>(rows.size()) - 1;
    // On an empty list the last index is -1, so the down key leaves -1 and the up key leaves 0;
    // GetSelectedItem answers null for both.
    if (gInput->IsReleasedNow(kKeyDown)) selection = std::min(selection + 1, last);
    if (gInput->IsReleasedNow(kKeyUp)) selection = std::max(selection - 1, 0);
    return nullptr;
}

}  // namespace ZOR

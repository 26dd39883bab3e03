/*
 * Turns rises of one watched property into short texts that float over a label, one at a time.
 * OnPropertyChanged computes the gain and hands the formatted text to QueueText; the front of the
 * queue is the text on screen, and it stays there until its move ends. ShowNextText starts a
 * colour tween and a move for it, and the move's finish callback, OnTextDone, removes it and
 * starts the next. The label must be bound before the settings load, because the start and end
 * positions are taken from it.
 */
#include "game/gameplay/hud/hud_counter.h"

#include "engine/core/plist.h"
#include "engine/graphics/localization.h"
#include "engine/gui/bots/bot_lerp_tick.h"
#include "engine/gui/bots/bot_move.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/services/app/game_app.h"

namespace {

constexpr int32_t kLabelId = 4;

ZOR::ZS_COLORf HexColour(const std::string& text) {
    ZS_COLOR colour;
    colour.ParseHex(text);
    return ZOR::ZS_COLORf(colour.GetARGB());
}

}  // namespace

void gcHUD_Counter::BindLabel(const pugi::xml_node&) {
    if (label != nullptr) return;
    ZOR::ZC_GUI_OBJECT* widget = FindWidget(kLabelId);
    // The type is checked before the cast, so a widget 4 of another kind leaves the label null and
    // the panel floats nothing.
    if (widget != nullptr && widget->GetType() == ZOR::GUI_TYPE_WLABEL) label = static_cast<ZOR::ZC_GUI_WLABEL*>(widget);
}

void gcHUD_Counter::LoadSettings(const pugi::xml_node& settings) {
    gcHUD_Base::LoadSettings(settings);
    // The base has already filled the properties, so the value is still followed without a label;
    // the effect fields just keep their defaults.
    if (label == nullptr) return;
    textTime = properties.Get("effect_time").GetFloat();
    startColour = HexColour(properties.Get("effect_color_start").GetString());
    endColour = HexColour(properties.Get("effect_color_end").GetString());
    const std::string key = properties.Get("effect_text").GetString();
    const ZCLocalization* strings = gcApp::Instance().GetStrings();
    // Without a string table the key itself, widened character by character, becomes the format.
    const std::wstring format = strings != nullptr ? strings->TranslateWide(key) : std::wstring(key.begin(), key.end());
    textFormat = gcCheckedFormat(format, "i");
    const ZS_VECTOR2 shift = properties.Get("effect_shift").pointForm;
    // The path is relative to where the layout put the label: a label at (100, 50) with a shift of
    // (0, -30) ends at (100, 20), and z is kept.
    startPosition = label->GetTransform()->position;
    endPosition = ZS_VECTOR3(startPosition.x + shift.x, startPosition.y + shift.y, startPosition.z);
    label->SetVisible(false);
}

void gcHUD_Counter::ClearQueue() {
    if (label != nullptr) label->SetVisible(false);
    queue.clear();
}

void gcHUD_Counter::OnPropertyChanged(const char* name, const ZOR::gPlist* list) {
    if (properties.Get("effect_link").GetString() != name) return;
    const int32_t value = list != nullptr ? list->GetInt(name) : 0;
    // In 64 bits: a fall from a large positive to a large negative value is
    // no rise. A hidden panel floats nothing but still follows the value, so
    // that its first text once shown is the gain of that change alone.
    const int64_t gain = static_cast<int64_t>(value) - lastValue;
    // A change from 10 to 15 queues a gain of 5. A change from 0 to 15 queues nothing, so the
    // first value a panel hears is not shown as a gain, but 15 is remembered for the next
    // comparison.
    if (IsShown() && gain > 0 && label != nullptr && lastValue != 0 && value != 0) {
        QueueText(textFormat.FormatInt(static_cast<int32_t>(gain)));
    }
    lastValue = value;
}

void gcHUD_Counter::QueueText(const std::wstring& text) {
    queue.push_back(text);
    // A size of 1 means no text was ahead of this one. With more, OnTextDone gets to it in turn;
    // starting it here would put two moves on the same label.
    if (queue.size() == 1) ShowNextText();
}

void gcHUD_Counter::ShowNextText() {
    if (queue.empty() || label == nullptr) return;
    label->SetVisible(true);
    label->SetColor(startColour.GetARGB());
    label->SetText(queue.front());
    label->GetTransform()->SetPosition(startPosition);
    // The colour tween goes first: in the frame both end, it lays down the
    // end colour before the move's finish shows the next text in its start
    // colour.
    descriptionBots.Add(new ZCBot_LerpTick<ZOR::ZS_COLORf>(textTime, startColour, endColour,
                                                            reinterpret_cast<intptr_t>(this),
                                                            &gcHUD_Counter::ApplyColour, 0.0f));
    auto* move = new ZCBot_Move(label->GetTransform(), startPosition, endPosition, textTime, 0.0f);
    move->SetFinishCallback(reinterpret_cast<intptr_t>(this), &gcHUD_Counter::OnTextDone);
    descriptionBots.Add(move);
}

void gcHUD_Counter::OnTextDone(intptr_t value) {
    auto* panel = reinterpret_cast<gcHUD_Counter*>(value);
    if (panel->label != nullptr) panel->label->SetVisible(false);
    // ClearQueue empties the queue without touching the bots, so a move can finish with no text
    // left, and pop_front on an empty deque is undefined.
    if (panel->queue.empty()) return;
    panel->queue.pop_front();
    panel->ShowNextText();
}

void gcHUD_Counter::ApplyColour(intptr_t value, ZOR::ZS_COLORf* colour) {
    auto* panel = reinterpret_cast<gcHUD_Counter*>(value);
    if (panel->label != nullptr && colour != nullptr) panel->label->SetColor(colour->GetARGB());
}

#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_tree.h"

class ZCLocalization;

// Builds widget trees from "GUI" elements: each child element is a widget
// whose tag (compared without regard to case) names its kind, whose
// attributes give its id and textures and whose "CONTEXT" child holds its
// child widgets. Attribute names and keywords are compared exactly. An
// element of an unknown tag, or one missing a required attribute, makes no
// widget and its subtree is not read. Main thread only.

// Makes the widget for one element, or null.
using ZCGuiFactory = ZOR::ZC_GUI_OBJECT* (*)(const pugi::xml_node& element);

// Makes (or replaces) the factory of a tag, so that a new widget kind plugs in
// without the loader changing. The tag is compared without regard to case.
void RegisterGuiFactory(const std::string& tag, ZCGuiFactory factory);
// The factory of a tag, or null.
ZCGuiFactory FindGuiFactory(const std::string& tag);

// Widgets nested more deeply than this in "CONTEXT" elements are not made:
// the element at that depth makes no widget, its subtree is not read, and the
// engine error is set to kGuiTooDeep.
constexpr int kGuiMaxDepth = 512;
constexpr const char* kGuiTooDeep = "GUI: description nested deeper than 512 levels; the deeper widgets are skipped";

// The widget for one element by its tag, or null.
ZOR::ZC_GUI_OBJECT* CreateGuiObject(const pugi::xml_node& element);

// Detaches the tree's widgets (not deleting them), adds one widget per child
// element of the GUI element in document order, then rebuilds the draw lists.
void LoadGuiTree(ZCGuiTree* tree, const pugi::xml_node& gui);

// The attributes every widget has: "ENABLE" and "VISIBLE", then the child
// elements "TRANSFORM", "SIZE", "POSITION" and last "CONTEXT".
void LoadGuiObjectCommon(ZOR::ZC_GUI_OBJECT* widget, const pugi::xml_node& element);

// Every label at or below the widget gets the table's translation of its
// text; texts without one stay. Nothing when either is null.
void LocalizeGuiLabels(ZOR::ZC_GUI_OBJECT* widget, const ZCLocalization* table);

// Each does nothing when the id is not found or is not a button. Hiding also
// disables, because a hidden button still receives input.
void DisableButton(ZCGuiTree* tree, int32_t id);
void EnableButton(ZCGuiTree* tree, int32_t id);
void HideButton(ZCGuiTree* tree, int32_t id);
void ShowButton(ZCGuiTree* tree, int32_t id);

#pragma once

#include <vector>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_object.h"

// The widget factories of the GUI loader, one per tag. Each checks the
// tag's required attributes, constructs the widget, reads its own attributes
// around the common ones and answers the widget, or null.



struct ZS_GUI_FACTORY_ENTRY {
    const char* tag;
    ZOR::ZC_GUI_OBJECT* (*factory)(const pugi::xml_node& element);
};

// The tags the engine's own widgets answer to, with their factories.
const std::vector<ZS_GUI_FACTORY_ENTRY>& StandardGuiFactories();

ZOR::ZC_GUI_OBJECT* CreateLabelWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreateImageWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreateButtonWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreateCheckboxWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreateCheckboxIosWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreatePanelWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreatePanel9Widget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreateLineBoxWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreateListBoxWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreateProgressBarWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreateSlider13Widget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreateSimpleSliderWidget(const pugi::xml_node& element);
ZOR::ZC_GUI_OBJECT* CreatePageNumberWidget(const pugi::xml_node& element);

// Interface pictures: pointer, HUD panels, needle, widgets, crew icons and the controller portrait.
#pragma once

#include <string>

#include "images/Canvas.h"

Canvas makeButton();
Canvas makeController();

// Writes cursor, UI_top, UI_bottom, needle, button1, Slider_bar, textbox, listbox, panel_1, manIcon, womenIcon
// and controller_1.
bool writeInterface(const std::string& outDir);
// Writes the panels and fields whose labels are words (UI_top, UI_bottom, listbox) in the language in use.
bool writeLocalisedInterface(const std::string& outDir);

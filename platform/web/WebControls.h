// What the trainee can work in the page, by inventory name: the kind of input,
// the handler it runs and the keyboard keys. The page's look comes from the
// layout table, the tips from the shared tip table; this is what they cannot say.
#pragma once

#include <string>
#include <vector>

#include "app/SimForm.h"

namespace qd::web {

enum class ControlAction { Click, Hold, Toggle, Check, Knob, Slider, Select, Menu };

struct WebControl {
    const char* name;
    ControlAction action;
    void (TSimForm::*handler)();  // click, press, change; none for settings
    void (TSimForm::*release)();  // hold buttons only
    std::vector<const char*> keys;  // KeyboardEvent.key values
};

struct WebMenuItem {
    const char* name;  // a WebControl of action Menu; "" for a separator
    const char* caption;
    const char* key;
};

struct WebMenu {
    const char* caption;
    std::vector<WebMenuItem> items;
};

const std::vector<WebControl>& WebControls();
const WebControl* FindWebControl(const std::string& name);
const std::vector<WebMenu>& WebMenus();
const char* ActionName(ControlAction action);

// Rows of the layout the web leaves out: the update check's.
bool OmittedOnTheWeb(const std::string& name);

Switch* FindSwitch(TSimForm& form, const std::string& name);
Knob* FindKnob(TSimForm& form, const std::string& name);
ComboBox* FindList(TSimForm& form, const std::string& name);

}  // namespace qd::web

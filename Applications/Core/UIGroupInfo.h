#pragma once

#include <vector>

#include "UIControlInfo.h"

// One titled group of the form, in two columns.
struct UIGroupInfo {
    XpString groupName;
    std::vector<UIControlInfo> leftControls;
    std::vector<UIControlInfo> rightControls;
};

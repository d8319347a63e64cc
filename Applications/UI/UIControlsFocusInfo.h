#pragma once

// One link of the focus chain that Control+Tab and Control+Shift+Tab follow.
struct UIControlsFocusInfo {
    int controlId = -1;
    UIControlsFocusInfo* prev = nullptr; // not owned
    UIControlsFocusInfo* next = nullptr; // not owned
};

#pragma once

#include <QString>

#include <vector>

// One row of the cart table: a slot and the preset file in it.
struct IPTCCartRow {
    QString number; // "01:" to "20:"
    QString fileName; // the slot's file, "" for an empty slot
    QString timeStamp; // its modification time, "yyyy/MM/dd HH:mm"
    QString editFlag; // "*" while the row holds a change not yet written
};

// The 20 rows; row i stands for slot i + 1.
using IPTCCartTable = std::vector<IPTCCartRow>;

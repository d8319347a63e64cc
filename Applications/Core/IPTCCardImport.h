#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <ctime>

#include "IPTCResult.h"

class IPTCCart;

// Reads the presets on a camera card back into the cart: IPTC_001.xmp to
// IPTC_020.xmp of the card's preset folder go into the slots of the same
// numbers, through the cart store (its lock, its atomic slots, presets only).
class IPTCCardImport {
public:
    // One preset file on the card.
    struct CardPreset {
        int slot = 0;
        QString file; // its name on the card
        QString presetName; // its Preset Name field, possibly empty
        bool valid = false; // it loads as a preset
        QString cause; // why not, when it does not
        struct timespec modified { }; // the card file's date
    };

    // What the import would do, or did, with each card preset.
    enum class Plan { Fill, Replace, Keep, Skip };
    struct Step {
        CardPreset preset;
        Plan plan = Plan::Skip;
        QString slotFile; // the name it gets in the slot
    };

    struct Report {
        IPTCResult result;
        QList<Step> steps;
        QStringList ignored; // files of other names in the card's folder
        bool complete() const; // every card preset is now in its slot
    };

    // The card's presets by slot, and the other files of its folder; none,
    // with the cause, when the card's presets folder cannot be read.
    static QList<CardPreset> list(const QString& volume, QStringList* ignored = nullptr, QString* cause = nullptr);
    // What importing would do, against the cart as it is now.
    static QList<Step> plan(const IPTCCart& cart, const QList<CardPreset>& presets, bool replace);
    // Imports: filled slots are kept unless replace is set.
    static Report importCard(const IPTCCart& cart, const QString& volume, bool replace);
    // The slot file's name: the Preset Name plus ".xmp" where that makes a
    // safe file name, otherwise the card file's own name.
    static QString slotFileName(const CardPreset& preset);
};

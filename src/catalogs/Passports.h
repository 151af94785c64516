#pragma once

#include "catalogs/PropModel.h"

#include <vector>

// How the records of one server table are shown and edited in a property tree.
struct Passport {
    enum Type { Text, Integer, Real, Flag };
    enum Use {
        Edited,
        Shown,      // read-only; a copy takes it over
        Identity,   // read-only; a copy gets its own
        NeverSaved, // can be typed into, to no effect
    };

    struct Row {
        const char* key;
        const char* caption;
        MyEditorType editor;
        const char* field;
        Type type;
        int decimals = 0;
        Use use = Edited;
        // Why a typed figure is not saved, or nothing when it is.
        QString (*refusal)(double value) = nullptr;
    };

    struct Category {
        const char* key;
        const char* caption;
        std::vector<Row> rows; // PropDelegate chooses a row's list by its position here
    };

    static const Passport& line();
    static const Passport& transformer();
    static const Passport& winding();

    // Of all categories.
    std::vector<Row> rows() const;

    const char* table;
    int captionWidth;
    std::vector<Category> categories;
};

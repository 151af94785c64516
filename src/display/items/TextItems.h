#pragma once

#include "diagram/LabelItem.h"
#include "diagram/StaticTextItem.h"

// A free text of the regime diagram.
class RegimTextItem : public StaticTextItem {
public:
    enum { Type = UserType + 13 };

    RegimTextItem() { setZValue(4); }

    int type() const override { return Type; }
};

// The label that shows an element's value or name.
class TextMS : public LabelItem {
public:
    TextMS() : LabelItem(20) {}
};

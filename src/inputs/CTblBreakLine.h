#pragma once

#include "inputs/LinePicker.h"

// The picker of a split-point variant: the 35 and 110 kV lines of the current regime.
class CTblBreakLine : public LinePicker {
    Q_OBJECT

public:
    CTblBreakLine() { LoadTables(); }

private:
    void LoadTables();
};

#pragma once

#include "inputs/LinePicker.h"

// The picker of an N-1 variant: the 35, 110 and 220 kV lines of the current regime, and its nodes, each of which
// stands for all the lines that meet there in the base model.
class CTblVarLine : public LinePicker {
    Q_OBJECT

public:
    CTblVarLine() { LoadTables(); }

private:
    void LoadTables();
};

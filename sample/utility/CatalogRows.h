#pragma once

#include "sample/utility/Catalog.h"

class RowInserter;

// Each enters a catalog row the first time it is asked for, and returns its key.
QString lineTypeRow(RowInserter& rows, const LineType& type);
QString transformerTypeRow(RowInserter& rows, const TransformerType& type);
// `number` counts from 1.
QString windingTypeRow(RowInserter& rows, const TransformerType& type, int number);

/*
 * Builds one tree group per voltage class, where each leaf carries the single key that goes into
 * the variant when added.
 */
#include "inputs/CTblBreakLine.h"

#include "inputs/LineKeys.h"
#include "model/ReadRegim.h"

void CTblBreakLine::LoadTables()
{
    const ReadRegim regime(regimeFile());
    learnNames(regime);
    for (const int kv : {35, 110}) {
        QStandardItem* group = addGroup(root(), QString::number(kv) + " кВ");
        for (const int i : linesOfClass(regime, kv))
            addLeaf(group, regime.line_name[i], {keyOfBranch(regime.line_id[i])});
    }
}

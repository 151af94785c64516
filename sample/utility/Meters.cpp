#include "sample/utility/Meters.h"

#include "common/Files.h"

bool saveSnapshot(const QString& path, const Meters& meters)
{
    QString text;
    int locId = 0;
    for (const Meter& meter : meters)
        text += QString::asprintf("%d %d 0 0 %u %g\n", meter.isDiscrete() ? 2 : 1, ++locId, meter.status, meter.value);
    return saveFile(path, text.toLatin1());
}

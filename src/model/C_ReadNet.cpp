#include "model/C_ReadNet.h"

#include "model/ModelParser.h"
#include "model/ModelPreparation.h"
#include "model/ModelSource.h"
#include "model/ModelWriter.h"

C_ReadNet::C_ReadNet() : m_source(std::make_unique<ModelSource>()) {}

C_ReadNet::~C_ReadNet() = default;

int C_ReadNet::ReadCalcModel(int level, int mode, const QString& path)
{
    const ModelLog messages(log, level, mode);
    const ReadResult result = parseModel(path, *this, *m_source, messages);
    if (!result.opened())
        return 1;

    logLevel = level;
    readMode = mode;
    if (!result.whole()) {
        messages.always("*** Ошибка в файле расчетной модели %s, строка %lld: %s", path, result.line, result.error);
        return 1;
    }
    if (nodeCount == 0 || branchCount == 0) {
        messages.always(" В расчетной схеме нет узлов или ветвей\n");
        return 1;
    }

    m_source->stated = *this;
    if (!ModelPreparation(*this, *m_source, messages).run())
        return 1;
    m_source->prepared = *this;
    return 0;
}

bool C_ReadNet::SaveCalcModel(const QString& path)
{
    if (writeModel(path, *this, *m_source))
        return true;
    log << "Ошибка открытия файла" << path;
    return false;
}

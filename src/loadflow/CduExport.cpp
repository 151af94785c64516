// The model in the ЦДУ format: fixed columns, one record a line, its kind in the first four characters.

#include "loadflow/C_URtask.h"

#include "common/Files.h"
#include "common/Paths.h"
#include "loadflow/ModelFigures.h"
#include "model/C_ReadNet.h"

#include <QRegularExpression>

namespace {

// Closes each of the three groups, also one without records.
constexpr char groupEnd[] = "7777\n";

// Balancing nodes are gathered in a text of their own because their 0102 records must precede all
// 0201 records. Such a node gets both: the 0201 line is written for every node.
QString nodeRecords(const C_ReadNet& m)
{
    QString balancing, nodes;
    for (int k = 0; k < m.nodeCount; ++k) {
        if (m.node_calcType[k] == CalcType::Balancing)
            balancing += QString::asprintf("0102    %8i\n", m.node_number[k]);
        nodes += QString::asprintf("0201  %2i %7i %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f%8.2f%8.2f\n", m.node_SLCN[k],
                                   m.node_number[k], m.node_Unom[k], m.node_PN[k], m.node_QN[k], m.node_PG[k],
                                   m.node_QG[k], m.node_U[k], m.node_Qmin[k], m.node_Qmax[k]);
    }
    return balancing + nodes + groupEnd;
}

QString branchRecords(const C_ReadNet& m)
{
    QString text;
    for (int j = 0; j < m.branchCount; ++j) {
        // The model's B is in siemens and is written in microsiemens: 2.5e-6 becomes 2.50, where
        // the unscaled figure would print as 0.00 in two decimals.
        text += QString::asprintf("%s     %7i %7i %7.2f %7.2f %7.2f%8.4f\n",
                                  m.branch_State[j] == BranchState::InService ? "0301" : "0399", m.branch_NB[j],
                                  m.branch_NE[j], m.branch_R[j], m.branch_X[j], m.branch_B[j] * 1e6, m.branch_KTR[j]);
    }
    return text + groupEnd;
}

QString nameRecords(const C_ReadNet& m)
{
    // "\R" matches any kind of line break and takes CR LF as one, so a name of two lines is joined
    // by a single space. A break left in the name would split its record.
    const QRegularExpression lineBreak("\\R");
    QString text;
    for (int k = 0; k < m.nodeCount; ++k) {
        const QString name = QString(m.node_fullName[k]).replace(lineBreak, " ");
        text += QString::asprintf("0290    %8i %s\n", m.node_number[k], qUtf8Printable(name));
    }
    return text + groupEnd;
}

} // namespace

int C_URtask::CDUexport()
{
    const QString path = DMS_PATH + "CDU.txt";
    // Tested before the file is touched, so an earlier CDU.txt survives a refusal.
    if (const QString implausible = implausibleModelFigure(*model); !implausible.isEmpty()) {
        taskLog << "*** Недопустимое значение в модели, файл " + path + " не будет создан: " + implausible;
        return TaskResult::Failed;
    }
    if (saveFile(path, (nodeRecords(*model) + branchRecords(*model) + nameRecords(*model) + "0\n").toUtf8()))
        return TaskResult::Done;
    taskLog << "Ошибка открытия файла " + path + '\n';
    return TaskResult::Failed;
}

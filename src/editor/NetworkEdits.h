#pragma once

#include <QStringList>
#include <QVector>

#include <array>

// Units: kV, ohm, siemens, A, km and kVA. New elements name their nodes by key: nodes get their numbers when they
// are written, so that these follow whatever the model holds by then.

struct NODE_NEW {
    double Unom;
    QString key, name;
};

struct LINE_NEW {
    QString beginKey, endKey;
    double U;
    QString key, name;
};

struct TRANS2_NEW {
    QString beginKey, endKey;
    double U; // of the high side
    QString key;
    double KTR;
};

struct LINE_PARAM {
    QString key;
    double R, X, B, Imax, L;
    QString Info; // the type's name
};

struct WindingParams {
    double Sobm, R, X;
};

struct TRANS2_PARAM {
    QString key;
    double G, B;
    WindingParams winding;
};

struct TRANS3_PARAM {
    QString key;
    double G, B;
    std::array<WindingParams, 3> windings;
};

// The elements added and the parameters chosen in the editor since they were last written to the model.
class NetworkEdits {
public:
    // Writes them into that model, and rows for the new nodes into the base load table. Whatever could not be written
    // waits for the next call. Returns what went wrong, in the user's words.
    [[nodiscard]] QStringList save(const QString& modelPath);

    QVector<NODE_NEW> m_newNodes;
    QVector<LINE_NEW> m_newLines;
    QVector<TRANS2_NEW> m_newTrans2;
    // Applied in order, so the last edit of an element wins.
    QVector<LINE_PARAM> m_lineParams;
    QVector<TRANS2_PARAM> m_trans2Params;
    QVector<TRANS3_PARAM> m_trans3Params;

private:
    bool changesModel() const;
    QStringList saveModel(const QString& path);
    QStringList saveLoads();

    QVector<NODE_NEW> m_nodesWithoutLoadRow; // already in the model
};

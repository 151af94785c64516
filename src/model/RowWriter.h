#pragma once

#include "model/ModelSource.h"

class XmlWriter;

// Writes the element of one node or branch. A value that the user changed, and every value of a new row, is written
// as it stands; any other as the file stated it, before the preparation corrected it.
class RowWriter {
public:
    RowWriter(XmlWriter& xml, const ModelColumns& model, const ModelSource& source);

    void writeNode(int node);
    void writeBranch(int branch);

    // False once a value was met that the reader would refuse.
    bool allFinite() const { return m_allFinite; }

private:
    template <typename T>
    using Column = QVector<T> ModelColumns::*;

    template <typename T>
    bool edited(Column<T> column, int row) const;
    template <typename T>
    const T& valueOf(Column<T> column, int row) const;

    void writeNodeStatics(int node, const ModelSource::Node& source, int type);
    void writeNodeTelemetry(int node, const ModelSource::Node& source);
    bool isSwitchedOff(int branch) const;
    void writeBranchStatics(int branch, const ModelSource::Branch& source);
    void writeRatio(int branch, const ModelSource::Branch& source);
    void writeBranchTelemetry(int branch, const ModelSource::Branch& source);
    void writeTelemetry(const ModelSource::Telemetry& telemetry);

    void number(const char* name, double value, int decimals);
    void numberUnlessZero(const char* name, double value, int decimals);
    void textUnlessBlank(const char* name, const QString& value);

    XmlWriter& m_xml;
    const ModelColumns& m_model;
    const ModelSource& m_source;
    bool m_allFinite = true;
};

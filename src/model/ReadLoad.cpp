/*
 * Reads a load table into parallel columns, where one index is one row, and turns them back into
 * rows of text. Every element appends to each column, so the columns stay equally long.
 */
#include "model/ReadLoad.h"

#include "model/ExactNumber.h"
#include "model/XmlRecord.h"

ReadLoad::ReadLoad(const QString& path)
{
    result = walkXml(path, [this](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String("Nodes"))
            return;
        const XmlRecord record(xml);
        node_id << record.text("id");
        node_type << record.code("type");
        node_name << record.text("name");
        node_u << record.figure("u", Unit::Kilovolt);
        node_pl << record.figure("pl", Unit::Megawatt);
        node_ql << record.figure("ql", Unit::Megavar);
        node_pg << record.figure("pg", Unit::Megawatt);
        node_qg << record.figure("qg", Unit::Megavar);
        // The count goes up only after this, so it is still the index of the row just appended. A
        // row without an id stays in the columns but cannot be found by key.
        if (record.has("id"))
            nodeById.insert(node_id.last(), nodeCount);
        ++nodeCount;
    });
}

QVector<LoadRow> ReadLoad::rows() const
{
    QVector<LoadRow> rows;
    rows.reserve(node_id.size());
    for (int i = 0; i < node_id.size(); ++i) {
        const auto text = [i](const QVector<double>& column) { return toExactFixed(column[i], 2); };
        rows.append({node_id[i], QString::number(node_type[i]), node_name[i], text(node_u), text(node_pl),
                     text(node_ql), text(node_pg), text(node_qg)});
    }
    return rows;
}

#include "model/LoadTable.h"

#include "common/Numbers.h"
#include "common/XmlWriter.h"

LoadRow LoadRow::fromNumbers(const QString& id, int type, const QString& name, double u, double pl, double ql,
                             double pg, double qg)
{
    const auto text = [](double value) { return toFixed(value, 2); };
    return {id, QString::number(type), name, text(u), text(pl), text(ql), text(pg), text(qg)};
}

bool saveLoadTable(const QString& path, const QVector<LoadRow>& rows, LoadTableRoot root)
{
    XmlWriter xml;
    xml.begin(root == LoadTableRoot::Table ? "LoadTable" : "estimated_regim").stamp();
    for (const LoadRow& row : rows) {
        xml.begin("Nodes").text("id", row.id).text("type", row.type).text("name", row.name);
        xml.text("u", row.u.trimmed());
        xml.text("pl", row.pl.trimmed()).text("ql", row.ql.trimmed());
        xml.text("pg", row.pg.trimmed()).text("qg", row.qg.trimmed()).end();
    }
    return xml.save(path);
}

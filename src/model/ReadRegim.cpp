/*
 * Reads a regime file into two sets of parallel columns, one for nodes and one for lines, each
 * with its own count and index by id. Each element appends one value to every column of its set,
 * so a row index holds across them.
 */
#include "model/ReadRegim.h"

#include "model/XmlRecord.h"

#include <QtMath>

ReadRegim::ReadRegim(const QString& path)
{
    result = walkXml(path, [this](QXmlStreamReader& xml) {
        if (xml.name() == QLatin1String("Nodes"))
            appendNode(XmlRecord(xml));
        else if (xml.name() == QLatin1String("Lines"))
            appendLine(XmlRecord(xml));
    });
}

void ReadRegim::appendNode(const XmlRecord& record)
{
    node_id << record.text("id");
    node_id2 << record.text("id2");
    node_name << record.text("name");
    node_unom << record.figure("unom", Unit::Kilovolt);
    node_tip_uzl << record.truncatedCode("tip_uzl");
    node_tip_nagr << record.truncatedCode("tip_nagr");
    node_u << record.figure("u", Unit::Kilovolt);
    // Inverts the file's scaled tangent of the half angle: s = 56.7 gives an arctangent of 45°,
    // hence an angle of 90°.
    node_s << qRadiansToDegrees(2 * std::atan(record.figure("s", Unit::Degree) / regimeAngleScale));
    node_pg << record.figure("pg", Unit::Megawatt);
    node_qg << record.figure("qg", Unit::Megavar);
    node_pl << record.figure("pl", Unit::Megawatt);
    node_ql << record.figure("ql", Unit::Megavar);
    node_tkz << record.figure("tkz", Unit::Ampere);
    if (record.has("id"))
        nodeById.insert(node_id.last(), nodeCount);
    // Comes after the row's last figure, so that no refusal is missed, and before the count goes
    // up, while it still is this row's index.
    noteRefused(refusedNode, nodeCount, record);
    ++nodeCount;
}

void ReadRegim::appendLine(const XmlRecord& record)
{
    const QString id = record.text("id");
    line_id << id;
    // An id shorter than two characters is taken whole.
    line_idSuffix << toInteger(id.rightRef(2));
    line_name << record.text("name");
    line_unom << record.figure("unom", Unit::Kilovolt);
    line_ptk1 << record.figure("ptk1", Unit::Megawatt);
    line_qtk1 << record.figure("qtk1", Unit::Megavar);
    line_tok1 << record.figure("tok1", Unit::Ampere);
    line_dp << record.figure("dp", Unit::Megawatt);
    line_dq << record.figure("dq", Unit::Megavar);
    line_qvl << record.figure("qvl", Unit::Megavar);
    line_duvl << record.figure("duvl", Unit::Percent);
    line_kz << record.figure("kz", Unit::Percent);
    line_Node1 << record.text("Node1");
    line_Node2 << record.text("Node2");
    if (record.has("id"))
        lineById.insert(id, lineCount);
    noteRefused(refusedLine, lineCount, record);
    ++lineCount;
}

void ReadRegim::noteRefused(Refused& refused, int row, const XmlRecord& record)
{
    // A row with nothing refused leaves the earlier note in place; without any refusal the row
    // stays -1, which matches no real row.
    if (!record.refused().isEmpty())
        refused = {row, record.refused()};
}

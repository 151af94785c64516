#include "model/ReadRegim.h"

#include "model/XmlRecord.h"

#include <QtMath>

ReadRegim::ReadRegim(const QString& path)
{
    result = walkXml(path, [this](const QXmlStreamReader& xml) {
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
    node_unom << record.number("unom");
    node_tip_uzl << record.truncated("tip_uzl");
    node_tip_nagr << record.truncated("tip_nagr");
    node_u << record.number("u");
    node_s << qRadiansToDegrees(2 * std::atan(record.number("s") / regimeAngleScale));
    node_pg << record.number("pg");
    node_qg << record.number("qg");
    node_pl << record.number("pl");
    node_ql << record.number("ql");
    node_tkz << record.number("tkz");
    if (record.has("id"))
        nodeById.insert(node_id.last(), nodeCount);
    ++nodeCount;
}

void ReadRegim::appendLine(const XmlRecord& record)
{
    const QString id = record.text("id");
    line_id << id;
    line_idSuffix << toInteger(id.rightRef(2));
    line_name << record.text("name");
    line_unom << record.number("unom");
    line_ptk1 << record.number("ptk1");
    line_qtk1 << record.number("qtk1");
    line_tok1 << record.number("tok1");
    line_dp << record.number("dp");
    line_dq << record.number("dq");
    line_qvl << record.number("qvl");
    line_duvl << record.number("duvl");
    line_kz << record.number("kz");
    line_Node1 << record.text("Node1");
    line_Node2 << record.text("Node2");
    if (record.has("id"))
        lineById.insert(id, lineCount);
    ++lineCount;
}

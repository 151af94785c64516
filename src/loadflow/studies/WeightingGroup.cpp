#include "loadflow/studies/WeightingGroup.h"

#include "common/Paths.h"
#include "common/XmlWriter.h"
#include "model/XmlRecord.h"

QString WeightingGroup::path()
{
    return DMS_PATH + "VariantLoad.xml";
}

ReadResult WeightingGroup::read()
{
    return walkXml(path(), [this](QXmlStreamReader& xml) {
        const XmlRecord record(xml);
        if (xml.name() == QLatin1String("Params")) {
            tg = record.figure("tg", Unit::Ratio, tg);
            shag = record.figure("shag", Unit::Megawatt, shag);
        } else if (xml.name() == QLatin1String("Nodes")) {
            nodes.append({record.text("id"), record.text("name")});
        }
    });
}

bool WeightingGroup::save() const
{
    XmlWriter xml;
    xml.begin("OverLoadTable").stamp();
    xml.begin("Params").fixed("tg", tg, 2).fixed("shag", shag, 1).end();
    for (const Node& node : nodes)
        xml.begin("Nodes").text("id", node.id).text("name", node.name).end();
    return xml.save(path());
}

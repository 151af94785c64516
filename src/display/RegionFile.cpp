/*
 * Reads the region colours from XML and writes them back. The colour stays as text in each region
 * and is parsed on demand, so that an unreadable one can be told from a real one and replaced by
 * the default when saved.
 */
#include "display/RegionFile.h"

#include "common/Paths.h"
#include "common/XmlWriter.h"
#include "diagram/ColorText.h"
#include "model/XmlRecord.h"

std::optional<QColor> RegionFile::Region::color() const
{
    bool failed = false;
    const QColor color = colorFromText(colorText, &failed, Qt::CaseSensitive);
    return failed ? std::nullopt : std::optional(color);
}

RegionFile RegionFile::read()
{
    RegionFile file;
    // Lives outside the callback, to hand its values on to the next element. If the first region
    // is red and the second has no colour attribute, the second is red too; what the first one
    // lacks stays empty.
    Region region;
    file.result = walkXml(DMS_PATH + name, [&](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String("region"))
            return;
        const XmlRecord record(xml);
        const auto textOr = [&record](const char* attribute, const QString& former) {
            return record.has(attribute) ? record.text(attribute) : former;
        };
        region = {textOr("keylink", region.key), textOr("name", region.name), textOr("color", region.colorText)};
        // An inherited colour is not checked again, so a bad one is noted just for the element
        // that states it.
        if (record.has("color"))
            file.unreadColors.checkColor(region.colorText, "region", QLatin1String("color"), xml.lineNumber(),
                                         Qt::CaseSensitive);
        file.regions << region;
    });
    return file;
}

bool RegionFile::save(const QVector<Region>& regions)
{
    XmlWriter xml;
    xml.begin("regions").stamp();
    for (const Region& region : regions) {
        // A colour that is no colour is drawn as the default, and written so.
        const QString color = region.color() ? region.colorText : colorText(defaultColor);
        xml.begin("region").text("keylink", region.key).text("name", region.name).text("color", color).end();
    }
    return xml.save(DMS_PATH + name);
}

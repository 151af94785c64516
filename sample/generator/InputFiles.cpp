/*
 * Writes the XML files of loads, outage variants and region colours that go with the generated
 * network. Loads, the weighting group and the colours need the keys of the calculation model, so
 * these functions read it first and return false if that fails. The two variant lists come from
 * the Utility alone. Busbars are matched to the model's nodes by key in supplyBusbarsAt.
 */
#include "sample/generator/InputFiles.h"

#include "common/Paths.h"
#include "common/XmlWriter.h"
#include "model/C_ReadNet.h"
#include "model/LoadTable.h"
#include "sample/utility/Utility.h"

namespace {

constexpr double generatorSetPoint = 1.05; // of the nominal voltage

bool readModel(C_ReadNet& model)
{
    return model.ReadCalcModel(0, ReadMode::Tasks, BaseModel) == 0;
}

std::vector<const Busbar*> supplyBusbarsAt(const Utility& net, const C_ReadNet& model, int node)
{
    std::vector<const Busbar*> found;
    for (const Busbar& busbar : net.busbars) {
        // A node can stand for two keys, and busbars under either belong to it, so one node may
        // have several. They come in the order of net.busbars.
        if (busbar.station->isSupply() && (busbar.key == model.node_key[node] || busbar.key == model.node_key2[node]))
            found.push_back(&busbar);
    }
    return found;
}

LoadRow actualRow(const C_ReadNet& model, int node, const std::vector<const Busbar*>& busbars)
{
    Power load;
    // The nominal voltage holds unless a busbar has a generator: at 110 kV that gives 1.05 * 110 =
    // 115.5. Loads and generation are summed over the busbars, while with several generators the
    // last one sets the voltage.
    double kv = model.node_Unom[node];
    double generation = 0;
    for (const Busbar* busbar : busbars) {
        load.mw += busbar->actualLoad.mw;
        load.mvar += busbar->actualLoad.mvar;
        if (busbar->generator) {
            generation += busbar->generator->mw;
            kv = generatorSetPoint * busbar->kv;
        }
    }
    return LoadRow::fromNumbers(model.node_key[node], LoadSource::Typical, model.node_fullName[node], kv, load.mw,
                                load.mvar, generation, 0);
}

// A line as a variant: its name and the keys of its segments.
struct Outage {
    QString name;
    QStringList keys;
};

// The lines in service from `minKv` up.
QVector<Outage> outages(const Utility& net, double minKv)
{
    QVector<Outage> found;
    for (const Line& line : net.lines) {
        Outage outage{line.name, {}};
        for (const Segment& segment : net.segments) {
            // Segments belong to a line by address, so `net` must be the object its segments point
            // into. A segment open at either end carries nothing through and is left out; a line
            // with no segment left is no variant.
            if (segment.line == &line && segment.kv >= minKv && segment.ends[0].state.closed
                && segment.ends[1].state.closed)
                outage.keys << segment.key;
        }
        if (!outage.keys.isEmpty())
            found << outage;
    }
    return found;
}

// The places where the 110 kV ring can be opened without cutting anything off.
QVector<Outage> ringSplits(const Utility& net)
{
    // These must match the names of the generated segments letter for letter: a name that matches
    // none is dropped without an error. Each match is a variant of one segment, unlike in outages,
    // where a line's segments go out together.
    const QStringList names = {"ВЛ 110 Центральная - Заречная", "ВЛ 110 Заречная - Лесная", "ВЛ 110 Лесная - ТЭЦ",
                               "ВЛ 110 Слободская - ТЭЦ", "ВЛ 110 оп. 84 - Слободская"};
    QVector<Outage> found;
    for (const Segment& segment : net.segments) {
        if (names.contains(segment.name))
            found << Outage{segment.name, {segment.key}};
    }
    return found;
}

// `results` are the attributes that a run fills, with the values they have before one.
bool saveVariants(const char* file, const char* root, const QVector<Outage>& variants,
                  std::initializer_list<std::pair<const char*, const char*>> results)
{
    XmlWriter xml;
    xml.begin(root).stamp();
    int number = 0;
    for (const Outage& variant : variants) {
        // Variants are numbered from 1 in the order given. A line with segments a and b gets
        // id_otkl "a,b".
        xml.begin("Variant")
            .integer("number", ++number)
            .integer("check", 1)
            .text("name", variant.name)
            .text("time", {});
        for (const auto& [name, value] : results)
            xml.text(name, value);
        xml.text("id_otkl", variant.keys.join(',')).end();
    }
    return xml.save(DMS_PATH + file);
}

bool saveWeightingGroup(const Utility& net)
{
    C_ReadNet model;
    if (!readModel(model))
        return false;
    XmlWriter xml;
    xml.begin("OverLoadTable").stamp();
    xml.begin("Params").fixed("tg", 0.4, 2).fixed("shag", 1, 1).end();
    for (int node = 0; node < model.nodeCount; ++node) {
        const std::vector<const Busbar*> busbars = supplyBusbarsAt(net, model, node);
        // The first busbar found speaks for the node: it must belong to this station and have a
        // load above zero.
        if (!busbars.empty() && busbars.front()->station->name == "ПС Лесная" && busbars.front()->actualLoad.mw > 0)
            xml.begin("Nodes").text("id", model.node_key[node]).text("name", model.node_fullName[node]).end();
    }
    return xml.save(DMS_PATH + "VariantLoad.xml");
}

} // namespace

bool saveActualLoads(const Utility& net)
{
    C_ReadNet model;
    if (!readModel(model))
        return false;
    QVector<LoadRow> rows;
    for (int node = 0; node < model.nodeCount; ++node) {
        const std::vector<const Busbar*> busbars = supplyBusbarsAt(net, model, node);
        // Nodes without a supply busbar, or with a node_PN of zero, get no row.
        if (!busbars.empty() && model.node_PN[node] != 0)
            rows << actualRow(model, node, busbars);
    }
    return saveLoadTable(DMS_PATH + "load/Load_base.xml", rows);
}

bool saveVariantLists(const Utility& net)
{
    // Lines below 35 kV give no variants. The first file that fails stops the rest, and those
    // already written stay.
    return saveVariants("VariantN1.xml", "variant_N1", outages(net, 35),
                        {{"nar_u", "0"}, {"nar_q", "0"}, {"load_otkl", "0.0"}, {"poteri", "0.0"}, {"ur_calc", ""}})
           && saveVariants("VariantBreak.xml", "variant_Break", ringSplits(net),
                           {{"nar_u", "0"}, {"poteri", "0.0"}, {"descr", ""}})
           && saveWeightingGroup(net);
}

bool saveRegionColours()
{
    static const char* const colours[] = {"rgb(90,90,160)", "rgb(200,80,40)", "rgb(30,140,70)", "rgb(190,150,0)",
                                          "rgb(0,130,190)"};
    C_ReadNet model;
    if (!readModel(model))
        return false;
    XmlWriter xml;
    xml.begin("regions").stamp();
    for (int region = 0; region < model.region_key.size(); ++region) {
        xml.begin("region").text("keylink", model.region_key[region]).text("name", model.region_name[region]);
        // With more than five regions the colours repeat: region 5 gets colour 5 % 5 = 0, the
        // first again.
        xml.text("color", colours[region % std::size(colours)]).end();
    }
    return xml.save(DMS_PATH + "region.xml");
}

/*
 * Builds the model of a utility by appending to deques, whose elements stay in place as they grow,
 * so objects can point at one another and callers can keep the references they get. Keys are
 * hashes of names within a scope, usually the key of the owner. Regions therefore come before
 * stations, stations before busbars, and busbars or taps before the branches that join them.
 */
#include "sample/utility/Utility.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

// Name and voltage must both match, the voltage exactly. АС-95/16, for one, serves at 110 and at
// 35 kV and needs a catalog entry for each.
template <typename Type>
const Type* typeNamed(const std::deque<Type>& types, const QString& name, double kv)
{
    if (name.isEmpty())
        return nullptr;
    const auto found =
        std::find_if(types.begin(), types.end(), [&](const Type& type) { return type.name == name && type.kv == kv; });
    // qFatal does not return, so the dereference below has a found element.
    if (found == types.end())
        qFatal("no type \"%s\" for %g kV", qUtf8Printable(name), kv);
    return &*found;
}

} // namespace

Busbar& Busbar::feeding()
{
    balancing = generating = true;
    return *this;
}

Busbar& Busbar::load(Power planned, Power actual)
{
    plannedLoad = planned;
    actualLoad = actual;
    return *this;
}

Busbar& Busbar::generate(const Generator& machine)
{
    generator = machine;
    generating = true;
    return *this;
}

Busbar& Busbar::compensate(double mvar)
{
    compensatorMvar = mvar;
    return *this;
}

// The catalogs are copied, so the type pointers in segments and transformers point into this very
// object.
Utility::Utility(QString keySalt)
    : lineTypes(standardLineTypes().begin(), standardLineTypes().end()),
      transformerTypes(standardTransformerTypes().begin(), standardTransformerTypes().end()),
      m_keySalt(std::move(keySalt))
{}

// An object's key is part of the text hashed for what it owns, so renaming a station also changes
// the keys of its busbars and transformers.
QString Utility::key(const QString& identity) const
{
    return QCryptographicHash::hash((m_keySalt + identity).toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
}

const Region& Utility::region(const QString& name, const Region* parent)
{
    return regions.emplace_back(Region{named("region", name), parent});
}

const Station& Utility::station(const QString& name, const Region& region, QPointF position)
{
    return stations.emplace_back(Station{named("station", name), &region, position});
}

Busbar& Utility::busbar(const Station& station, const QString& name, double kv)
{
    // Busbars are usually added to the newest station.
    const auto own = std::find_if(stations.rbegin(), stations.rend(), [&](const Station& s) { return &s == &station; });
    // Decides isSupply(): busbars of 35 and 10 kV leave 35, a supply station, while 10 and 0.4 kV
    // leave 10, which is not one.
    own->highestKv = std::max(own->highestKv, kv);
    return busbars.emplace_back(Busbar{named(station.key, name), &station, kv});
}

Coupler& Utility::coupler(const Busbar& first, const Busbar& second, Switch state)
{
    return couplers.emplace_back(
        Coupler{named(first.key + second.key, QString("СВ-%1").arg(first.kv)), &first, &second, state});
}

Transformer& Utility::transformer(const QString& name, const QString& type, const std::vector<End>& ends, int tap)
{
    // The list must not be empty, and its first end must be a busbar, that of the highest voltage.
    const Busbar& high = *ends.front().busbar;
    return transformers.emplace_back(
        Transformer{named(high.station->key, name), ends, typeNamed(transformerTypes, type, high.kv), tap});
}

Segment& Utility::line(const QString& name, const End& from, const End& to, double km, const QString& type)
{
    // The line and its segment share a name but not a key, as the segment's is scoped by the
    // line's. `from` must be a busbar, because the region comes from its station.
    return segment(route(name, *from.busbar->station->region), name, from, to, km, type);
}

const Line& Utility::route(const QString& name, const Region& region)
{
    return lines.emplace_back(Line{named("line", name), &region});
}

const Tap& Utility::tap(const Line& line, const QString& name, QPointF position)
{
    // The extra "/tap" keeps a tap's key apart from that of a segment with the same name.
    return taps.emplace_back(Tap{named(line.key + "/tap", name), &line, position});
}

Segment& Utility::segment(const Line& line, const QString& name, const End& from, const End& to, double km,
                          const QString& type)
{
    // At least one end must be a busbar, since a tap carries no voltage.
    const double kv = (from.busbar ? from : to).busbar->kv;
    return segments.emplace_back(
        Segment{named(line.key, name), &line, {from, to}, kv, km, typeNamed(lineTypes, type, kv)});
}

const Busbar& Utility::feeder(const QString& name, const Busbar& source, int firstNumber, int count, QPointF first,
                              QPointF last)
{
    static const char* const ratings[] = {"ТМГ-400/10", "ТМГ-250/10", "ТМГ-630/10", "ТМГ-250/10", "ТМГ-160/10"};
    static const double spansKm[] = {0.9, 0.6, 1.1, 0.7};

    const Region& region = *source.station->region;
    const Line& trunk = route(name, region);
    const Busbar* previous = &source;
    for (int i = 0; i < count; ++i) {
        // Twelve stations from x = 101 to 167 stand 66 / 11 = 6 apart. The max() avoids dividing
        // by zero for a single station, which then stands at `first`.
        const QPointF position = first + (last - first) * i / std::max(count - 1, 1);
        const Station& next = station(QString("ТП-%1").arg(firstNumber + i), region, position);
        const Busbar& high = busbar(next, "СШ 10", 10);
        transformer("Т-1", ratings[i % std::size(ratings)], {high, busbar(next, "СШ 0,4", 0.4)});
        // A feeder leaves its substation by cable and thins out toward its end.
        const char* conductor = i == 0 ? "ААБл 3х120" : i < count / 2 ? "АС-70/11" : "АС-50/8";
        // With 12 stations, section 1 is cable, 2 to 6 are АС-70/11 and 7 to 12 АС-50/8. The spans
        // repeat after four, so section 5 is 0.9 km again.
        segment(trunk, QString("%1, уч. %2").arg(name).arg(i + 1), *previous, high, spansKm[i % std::size(spansKm)],
                conductor);
        previous = &high;
    }
    return *previous;
}

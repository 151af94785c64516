// The map, with = for a double circuit and ( ) for an open switch:
//
//               Магистральная                 Дальняя ( )--- Карьер
//                     ‖                          |
//     Заводская == Центральная -- Заречная -- Луговая ---- ТП-101 … ТП-112
//                     |              |            \                  ( )
//                     |              |             `------ ТП-201 … ТП-210
//                     |              |                               ( )
//       Озерная ------+            Лесная --- Сосновка --- ТП-301 … ТП-311
//                     |              |
//                 Слободская ------ ТЭЦ
//
// A load is given twice: as planned, which the database holds, and as the network carries it in the snapshot.

#include "sample/utility/SampleUtility.h"

#include "sample/utility/Utility.h"

namespace {

// The references point into the utility's deque of busbars, where later additions do not move
// them. A const Sections still lets load() and the like change the busbars, since const does not
// reach through a reference.
struct Sections {
    Busbar &first, &second;
};

// Builds the network station by station. Only `net` keeps the result, so the object can go once
// describe() returns.
class Description {
public:
    explicit Description(Utility& utility) : net(utility) {}

    void describe()
    {
        // The grid comes first because its 110 kV sections are where both the plant and the ring
        // are connected.
        const Sections centre = grid();
        plant(centre);
        ring(centre);
    }

private:
    // Two busbars of one voltage joined by a coupler. The voltage is part of each name, so a
    // station can have "1 СШ 110" and "1 СШ 10" under different keys.
    Sections sections(const Station& station, double kv, Switch coupler)
    {
        const Sections both{net.busbar(station, QString("1 СШ %1").arg(kv), kv),
                            net.busbar(station, QString("2 СШ %1").arg(kv), kv)};
        net.coupler(both.first, both.second, coupler);
        return both;
    }

    Busbar& bus(const Station& station, double kv) { return net.busbar(station, QString("СШ %1").arg(kv), kv); }

    // A station of one transformer; returns its high and its 10 kV busbar.
    Sections simpleStation(const Station& station, double kv, const QString& type, int tap)
    {
        // The high side must come first, as transformer() looks its type up by the voltage of the
        // first end.
        const Sections both{bus(station, kv), bus(station, 10)};
        net.transformer("Т-1", type, {both.first, both.second}, tap);
        return both;
    }

    // The 220 kV infeed; returns the 110 kV sections that feed the utility.
    Sections grid()
    {
        // The only busbar here marked as balancing; feeding() returns the same busbar, so the
        // chain still gives a reference to it.
        Busbar& infeed = bus(net.station("ПС Магистральная", company, {36, 5.6}), 220).feeding();
        const Station& centre = net.station("ПС Центральная", city, {36, 22});
        // An empty Switch is closed now and closed normally, so the 220 and 110 kV sections work
        // as one, while the 10 kV ones below stay apart.
        const Sections high = sections(centre, 220, {});
        const Sections medium = sections(centre, 110, {});
        const Sections low = sections(centre, 10, normallyOpen);
        low.first.load({2.5, 1.0}, {4.2, 1.6});
        low.second.load({2.0, 0.8}, {3.6, 1.4});
        // Each autotransformer takes one section of every voltage. The tap of 1 applies to the
        // second end, the 110 kV one.
        net.transformer("АТ-1", "АТДЦТН-63000/220/110", {high.first, medium.first, low.first}, 1);
        net.transformer("АТ-2", "АТДЦТН-63000/220/110", {high.second, medium.second, low.second}, 1);
        net.line("ВЛ 220 Магистральная - Центральная 1", infeed, high.first, 64, "АС-300/39");
        net.line("ВЛ 220 Магистральная - Центральная 2", infeed, high.second, 64, "АС-300/39");
        return medium;
    }

    // Its 10 kV coupler is normally open, but closed in the snapshot.
    void plant(const Sections& centre)
    {
        const Station& station = net.station("ПС Заводская", city, {13, 37});
        const Sections high = sections(station, 110, {});
        // In the database this coupler gets a SwitchPosition of 1 beside a normalValue of 0.
        const Sections low = sections(station, 10, {true, false});
        low.first.load({9.0, 3.8}, {12.8, 5.1});
        low.second.load({8.0, 3.4}, {11.4, 4.5});
        net.transformer("Т-1", "ТДН-25000/110", {high.first, low.first}, 1);
        net.transformer("Т-2", "ТДН-25000/110", {high.second, low.second}, 1);
        // Each circuit runs between sections of the same number, so the two meet only through the
        // couplers at either end.
        net.line("ВЛ 110 Центральная - Заводская 1", centre.first, high.first, 12.5, "АС-150/24");
        net.line("ВЛ 110 Центральная - Заводская 2", centre.second, high.second, 12.5, "АС-150/24");
    }

    // Closes a 110 kV loop: first section of the centre, Заречная, Лесная, ТЭЦ, Слободская,
    // support 84 and back to the second section. It passes through the closed 110 kV couplers of
    // Лесная and of the centre.
    void ring(const Sections& centre)
    {
        const Station& river = net.station("ПС Заречная", east, {63, 37});
        Busbar& river110 = bus(river, 110);
        Busbar& river35 = bus(river, 35);
        // Three windings in the order 110, 35, 10 kV. The 10 kV busbar is made inside the list, as
        // load() returns it and it converts to an End.
        net.transformer("Т-1", "ТДТН-25000/110", {river110, river35, bus(river, 10).load({6.0, 2.4}, {8.6, 3.2})}, 1);

        const Station& forest = net.station("ПС Лесная", east, {66, 54});
        const Sections forest110 = sections(forest, 110, {});
        const Sections forest10 = sections(forest, 10, normallyOpen);
        forest10.first.load({5.0, 2.0}, {7.3, 2.8});
        // The one load in this description that the snapshot shows below its plan: 6.1 MW against
        // 6.5.
        forest10.second.load({6.5, 2.6}, {6.1, 2.3});
        net.transformer("Т-1", "ТДН-16000/110", {forest110.first, forest10.first}, 1);
        net.transformer("Т-2", "ТДН-16000/110", {forest110.second, forest10.second}, 1);

        // The 10 kV busbar gets a machine of 16 MW with reactive limits of -6 and 15 Mvar. That
        // marks it as generating but not as balancing.
        const Sections power = simpleStation(net.station("Приозерская ТЭЦ", south, {64, 72}), 110, "ТД-40000/110", 0);
        // A node takes the name of the member with the last key; under this name that is the busbar.
        power.second.generate({"Г-1", 16, -6, 15});
        const Sections suburb = simpleStation(net.station("ПС Слободская", south, {42, 72}), 110, "ТДН-16000/110", 2);
        // At 10 kV, 5 Mvar becomes 10 * 10 / 5 = 20 ohm of capacitive rating in the database, and
        // -40 ohm of inductive.
        suburb.second.load({7.5, 3.6}, {10.5, 4.6}).compensate(5);

        net.line("ВЛ 110 Центральная - Заречная", centre.first, river110, 28, "АС-185/29");
        net.line("ВЛ 110 Заречная - Лесная", river110, forest110.first, 21, "АС-150/24");
        net.line("ВЛ 110 Лесная - ТЭЦ", forest110.second, power.first, 19, "АС-120/19");
        net.line("ВЛ 110 Слободская - ТЭЦ", suburb.first, power.first, 26, "АС-120/19");
        tappedLine(centre.second, suburb.first);
        // Comes last because it hangs on the 35 kV busbar of Заречная and the second section of
        // Лесная.
        countryside(river35, forest110.second);
    }

    // A line with three ends, which line() cannot make, since it opens a new line for every
    // segment. So the route comes first, then the tap on it, then the segments that meet there.
    void tappedLine(const Busbar& centre, const Busbar& suburb)
    {
        const Sections lake = simpleStation(net.station("ПС Озерная", south, {13, 59}), 110, "ТМН-6300/110", 1);
        lake.second.load({2.2, 0.9}, {3.8, 1.4});
        // The region is given outright; line() would have taken that of the first end, here the
        // city.
        const Line& line = net.route("ВЛ 110 Центральная - Слободская с отпайкой", south);
        const Tap& tap = net.tap(line, "опора 84", {44, 54});
        net.segment(line, "ВЛ 110 Центральная - оп. 84", centre, tap, 17, "АС-150/24");
        // A tap has no voltage, so this segment and the next take their 110 kV from the busbar at
        // the far end.
        net.segment(line, "ВЛ 110 оп. 84 - Слободская", tap, suburb, 15, "АС-150/24");
        net.segment(line, "ВЛ 110 оп. 84 - Озерная", tap, lake.first, 9, "АС-95/16");
    }

    // The 35 kV spur with its switched-off end, and the 10 kV feeders. Three items have no catalog type.
    void countryside(const Busbar& river35, const Busbar& forest110)
    {
        const Sections meadow = simpleStation(net.station("ПС Луговая", rural, {90, 25}), 35, "ТМН-4000/35", 2);
        const Sections distant = simpleStation(net.station("ПС Дальняя", rural, {90, 10}), 35, "ТМН-2500/35", 1);
        // Without a type the transformer gets no tap changer row, and its rated voltages are those
        // of its busbars.
        const Sections quarry = simpleStation(net.station("ПС Карьер", rural, {117, 10}), 35, "", 0);
        const Sections pines = simpleStation(net.station("ПС Сосновка", rural, {92, 54}), 110, "ТМН-2500/110", 2);
        meadow.second.load({1.0, 0.4}, {2.3, 0.8});
        distant.second.load({0.4, 0.2}, {1.4, 0.5});
        pines.second.load({0.3, 0.1}, {1.3, 0.45});
        net.line("ВЛ 35 Заречная - Луговая", river35, meadow.first, 14, "АС-95/16");
        net.line("ВЛ 35 Луговая - Дальняя", meadow.first, distant.first, 11, "АС-70/11");
        // The switch is open at the Дальняя end only. This line is the quarry's sole connection,
        // so the quarry is without supply in the snapshot.
        net.line("ВЛ 35 Дальняя - Карьер", {distant.first, normallyOpen}, quarry.first, 6, "");
        net.line("ВЛ 110 Лесная - Сосновка", forest110, pines.first, 23, "АС-95/16");

        // feeder() returns the 10 kV busbar of its last station: 12 stations from 101 end at
        // ТП-112, 10 from 201 at ТП-210 and 11 from 301 at ТП-311. The ties below start from
        // these.
        const Busbar& first = net.feeder("Ф-1 Луговая", meadow.second, 101, 12, {101, 33}, {167, 33});
        const Busbar& second = net.feeder("Ф-2 Луговая", meadow.second, 201, 10, {101, 43}, {167, 43});
        const Busbar& third = net.feeder("Ф-3 Сосновка", pines.second, 301, 11, {101, 62}, {167, 62});
        // Both ties are open at ТП-210, so each of the three feeders is supplied from its own end
        // only. Closing one would join two feeders.
        net.line("ВЛ 10 ТП-112 - ТП-210", first, {second, normallyOpen}, 1.2, "СИП-3 1х70");
        net.line("ВЛ 10 ТП-311 - ТП-210", third, {second, normallyOpen}, 2.4, "");
    }

    // Must stay the first member: the regions below are created through it, in the order of
    // declaration. For the same reason a parent region stands before its children.
    Utility& net;
    const Region& company = net.region("Приозерские электрические сети");
    const Region& city = net.region("Городской РЭС", &company);
    const Region& south = net.region("Южный РЭС", &company);
    const Region& east = net.region("Заречный РЭС", &company);
    const Region& rural = net.region("Луговской участок", &east);
};

} // namespace

// Meant for one call per utility: a second would add every object again under the same keys.
void describeSampleUtility(Utility& net)
{
    Description(net).describe();
}

#pragma once

#include "sample/utility/Catalog.h"

#include <QPointF>

#include <deque>
#include <optional>

// A power utility as its engineers would describe it: what a database, a snapshot and a drawing are made from.
// Every object has the `key` under which the database holds it. Positions are on a map, x eastward and y southward.
//
//     Utility net;
//     const Region& region = net.region("Сети");
//     Busbar& source = net.busbar(net.station("Северная", region), "1 СШ 110", 110).feeding();
//     const Station& south = net.station("Южная", region);
//     Busbar& high = net.busbar(south, "1 СШ 110", 110);
//     net.transformer("Т-1", "ТДН-16000/110", {high, net.busbar(south, "1 СШ 10", 10).load({5, 2})});
//     net.line("ВЛ-1", source, high, 20, "АС-120/19");

struct Power {
    double mw = 0, mvar = 0;
};

struct Named {
    QString key;
    QString name;
};

struct Region : Named {
    const Region* parent;
};

// A supply substation or a 10/0.4 kV one.
struct Station : Named {
    const Region* region;
    QPointF position;
    double highestKv = 0;

    // Only these have telemetry beyond their switch positions.
    bool isSupply() const { return highestKv >= 35; }
};

struct Busbar : Named {
    struct Generator {
        QString name;
        double mw, minMvar, maxMvar;
    };

    const Station* station;
    double kv;
    bool balancing = false;
    bool generating = false;
    Power plannedLoad = {}; // what the database holds
    Power actualLoad = {};  // what the network carries at the time of the snapshot
    std::optional<Generator> generator = {};
    double compensatorMvar = 0; // the capacitive range of a static compensator; the inductive one is half of it

    Busbar& feeding();
    Busbar& load(Power planned, Power actual = {});
    Busbar& generate(const Generator& machine);
    Busbar& compensate(double mvar);
};

struct Switch {
    bool closed = true; // in the snapshot
    bool normallyClosed = true;
};
inline constexpr Switch normallyOpen{false, false};

struct Coupler : Named {
    const Busbar *first, *second;
    Switch state;
};

struct Line : Named {
    const Region* region;
};

// Where segments of a line meet outside any station.
struct Tap : Named {
    const Line* line;
    QPointF position;
};

// Where a terminal is connected: to a busbar through a switch, or straight to a tap.
struct End {
    End(const Busbar& at, Switch state = {}) : busbar(&at), state(state) {}
    End(const Tap& at) : tap(&at) {}

    QPointF position() const { return busbar ? busbar->station->position : tap->position; }

    const Busbar* busbar = nullptr;
    const Tap* tap = nullptr;
    Switch state;
};

// In both, the ends stand in the order of the terminals, and a null type is one that nobody has entered.
struct Segment : Named {
    const Line* line;
    std::vector<End> ends;
    double kv, km;
    const LineType* type;
};

struct Transformer : Named {
    std::vector<End> ends;
    const TransformerType* type;
    int tap; // steps above the nominal ratio, on the second winding
};

class Utility {
public:
    // Keys are made from the names and `keySalt`; another salt gives the same utility under other keys.
    explicit Utility(QString keySalt = {});
    Q_DISABLE_COPY_MOVE(Utility)

    // 32 characters, the same for the same text.
    QString key(const QString& identity) const;

    const Region& region(const QString& name, const Region* parent = nullptr);
    const Station& station(const QString& name, const Region& region, QPointF position = {});
    // Adds to a station of this utility; the name is unique within it.
    Busbar& busbar(const Station& station, const QString& name, double kv);
    Coupler& coupler(const Busbar& first, const Busbar& second, Switch state = {});
    // Types are named as in the catalogs. An empty name is no type; an unknown one ends the program.
    Transformer& transformer(const QString& name, const QString& type, const std::vector<End>& ends, int tap = 0);

    // A line of one segment, in the region of its first end.
    Segment& line(const QString& name, const End& from, const End& to, double km, const QString& type);
    // A line to be made of taps and segments.
    const Line& route(const QString& name, const Region& region);
    const Tap& tap(const Line& line, const QString& name, QPointF position = {});
    Segment& segment(const Line& line, const QString& name, const End& from, const End& to, double km,
                     const QString& type);

    // A 10 kV line from `source` through `count` 10/0.4 kV stations, numbered from `firstNumber` and spread evenly
    // from `first` to `last` on the map. Returns the 10 kV busbar of the last.
    const Busbar& feeder(const QString& name, const Busbar& source, int firstNumber, int count, QPointF first = {},
                         QPointF last = {});

    std::deque<LineType> lineTypes;
    std::deque<TransformerType> transformerTypes;

    std::deque<Region> regions;
    std::deque<Station> stations;
    std::deque<Busbar> busbars;
    std::deque<Coupler> couplers;
    std::deque<Transformer> transformers;
    std::deque<Line> lines;
    std::deque<Tap> taps;
    std::deque<Segment> segments;

private:
    Named named(const QString& scope, const QString& name) const { return {key(scope + '/' + name), name}; }

    QString m_keySalt;
};

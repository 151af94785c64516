#pragma once

#include <QHash>
#include <QStringList>
#include <QVector>

class XmlWriter;

// States a network in a few lines and writes it as a model file. Everything is called by its name, which must be
// unique among the nodes or among the branches; key(name) gives the database key.
//
//     NetworkBuilder net;
//     net.substation("North").bus("A", 110).balancing(115);
//     net.substation("South").bus("B", 110).bus("C", 10).load(8, 4).measured({{"UAB", 10.4}});
//     net.transformer("T1", "B", "C", 4.4, 87).rating(16000);
//     net.line("AB", "A", "B", 5, 12).charging(80).measured({{"PB", 8.1}});
//     net.save(BaseModel);
//
// The reader caps the loads of a substation that has no node of 15 kV or more. It takes out branches below 25 kV,
// except the transformers of a substation that reaches 25 kV.
class NetworkBuilder {
public:
    // Attributes with their numbers, in the order of writing.
    using Values = QVector<QPair<QByteArray, double>>;

    // 32 characters, made from the name alone. For regions and containers too.
    static QString key(const QString& name);
    // The id of a branch in regimes and diagrams; a winding is named "T-1", "T-2" or "T-3" after its transformer "T".
    QString id(const QString& branch) const;
    // Nodes are numbered from 1 as they are stated.
    int number(const QString& node) const;
    int nodeCount() const { return m_nodeByName.size(); }

    // Where the containers that follow go. Without a call, in the region "Регион".
    NetworkBuilder& region(const QString& name);
    // Where the nodes that follow go; a name used before returns to that container. Without a call, nodes go into a
    // substation that has no name, so that their full names are their own.
    NetworkBuilder& substation(const QString& name);
    // A `line` container: for tap nodes and segments, until the next substation().
    NetworkBuilder& route(const QString& name);

    NetworkBuilder& node(const QString& name, double kv, const char* type = "N");
    NetworkBuilder& bus(const QString& name, double kv) { return node(name, kv, "BUS"); }
    NetworkBuilder& tap(const QString& name, double kv) { return node(name, kv, "L0"); }

    // Into the current route or, outside one, into a `line` container of its own.
    NetworkBuilder& line(const QString& name, const QString& from, const QString& to, double r, double x);
    // A line that is kept in the container of `from`, such as a bus tie.
    NetworkBuilder& tie(const QString& name, const QString& from, const QString& to, double r, double x);
    // In the container of `high`, with the ratio of the nominal voltages; ohms are on the high side.
    NetworkBuilder& transformer(const QString& name, const QString& high, const QString& low, double r, double x);
    // The star point `name`-0 and the windings `name`-1 (from `high` to it), -2 and -3 (from it), each with r and x.
    NetworkBuilder& transformer3(const QString& name, const QString& high, const QString& medium, const QString& low,
                                 double r, double x, int kva = 25000);

    // What follows changes the node or branch stated last, or the one chosen here.
    NetworkBuilder& atNode(const QString& name);
    NetworkBuilder& atBranch(const QString& name);

    NetworkBuilder& balancing(double kv);
    NetworkBuilder& reference(double kv, double mw);
    NetworkBuilder& load(double mw, double mvar) { return set({{"PN", mw}, {"QN", mvar}}); }
    NetworkBuilder& generation(double mw, double mvar) { return set({{"PG", mw}, {"QG", mvar}}); }
    NetworkBuilder& reactiveLimits(double min, double max) { return set({{"Qmin", min}, {"Qmax", max}}); }
    // `name2` and `key2`.
    NetworkBuilder& secondSection(const QString& name);

    // Amperes for a line (600 unless given), kVA for a transformer (25000).
    NetworkBuilder& rating(double value);
    NetworkBuilder& ratio(double lowOverHigh) { return set({{"KTR", lowOverHigh}}); }
    // A positive figure; the file holds it negated.
    NetworkBuilder& charging(double microsiemens) { return set({{"B", -microsiemens}}); }
    NetworkBuilder& brand(const QString& info);
    NetworkBuilder& switchedOff();

    // Any attributes of `StaticVariables` or `MeasurementValue`, in the units of the file.
    NetworkBuilder& set(const Values& values);
    NetworkBuilder& measured(const Values& values);

    // Ends the program when the file cannot be written, as an unknown name does.
    void save(const QString& path) const;

private:
    using Texts = QVector<QPair<QByteArray, QString>>;
    struct Element {
        bool isNode;
        int container;
        double kv;
        Texts attributes, statics, telemetry;
        int number = 0;  // of a node
        int winding = 0; // of a branch
        QString key = {};
    };
    struct Container {
        bool isSubstation;
        int region;
        QString name;
        QVector<int> nodes, branches;
    };

    int addContainer(bool isSubstation, const QString& name);
    NetworkBuilder& enter(bool isSubstation, const QString& name);
    const Element& nodeNamed(const QString& name) const;
    NetworkBuilder& addBranch(int container, const QString& name, const QString& from, const QString& to, int winding,
                              double r, double x);
    Element& current();
    void write(XmlWriter& xml, const Element& element) const;

    QStringList m_regions;
    QVector<Container> m_containers;
    QVector<Element> m_elements;
    QHash<QString, int> m_containerByName, m_nodeByName, m_branchByName;
    int m_container = -1;
    int m_current = -1;
};

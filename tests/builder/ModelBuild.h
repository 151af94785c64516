#pragma once

#include "host/sqlite/SqliteServer.h"
#include "sample/utility/Meters.h"
#include "sample/utility/Utility.h"
#include "support/Workspace.h"

// A workspace in which a utility is entered into the database, spoilt as a test sees fit, and built into a model.
class ModelBuild {
public:
    // The attributes of a node or branch and its `StaticVariables`; measured values carry the prefix "m".
    using Item = Workspace::Attributes;

    explicit ModelBuild(const Utility& utility);

    // Statements separated by ";".
    void sql(const QString& statements) const;
    // The meter must exist. It reads `value` in the next build.
    Meter& meter(const Named& equipment, const char* type, int terminal = 0);
    void set(const Named& equipment, const char* type, int terminal, double value, quint32 status = 0);

    // Saves the snapshot, builds, and reads the model file.
    int run(bool only35kV = false, bool excludeOff = false, bool useNormal = false);

    // Empty when there is none.
    Item node(const Named& busbar) const;
    Item nodeNumbered(const QString& number) const;
    Item branch(const Named& equipment, int winding = 0) const;

    QString log() const { return workspace.text("CalcModel.log"); }
    QString errors() const;

    Workspace workspace;
    SqliteServer server{workspace.root()};
    Meters meters;
    QByteArray snapshotTail; // lines of the test's own
    QVector<Item> nodes, branches;

private:
    void readModel();
};

// The values of these blank-separated attributes, with "-" for one that is not there.
QString values(const ModelBuild::Item& item, const QString& names);

// A 110 kV source, a 20 km line, a 110/10 kV transformer and a load of 5 + j2.
struct SmallUtility : Utility {
    SmallUtility();

    const Region& area = region("Сети");
    const Station& north = station("Северная", area);
    const Station& south = station("Южная", area);
    Busbar& source = busbar(north, "СШ 110", 110);
    Busbar& high = busbar(south, "СШ 110", 110);
    Busbar& low = busbar(south, "СШ 10", 10).load({5, 2});
    Segment& supply = line("ВЛ-1", source, high, 20, "");
    Transformer& stepDown = transformer("Т-1", "", {high, low});
};

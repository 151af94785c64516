/*
 * Carries a described network through the builder and back: the constructor saves it as a
 * database, sql() and set() alter the database and the readings, and run() writes the snapshot,
 * builds and reads the model file into nodes and branches. Changes take effect at the next run().
 * A mistake in a test's own preparation ends the program through qFatal instead of failing a
 * comparison later.
 */
#include "ModelBuild.h"

#include "builder/CCalcModel.h"
#include "common/Reports.h"
#include "common/XmlWalk.h"
#include "host/sqlite/Database.h"
#include "sample/utility/UtilityDatabase.h"

#include <QRegExp>
#include <QSqlQuery>

// The workspace is declared before the meters and so exists when the database is saved into it.
ModelBuild::ModelBuild(const Utility& utility) : meters(saveDatabase(utility, workspace.root()).value()) {}

void ModelBuild::sql(const QString& statements) const
{
    const Database database(SqliteServer::databasePath(workspace.root()), Database::Write);
    // Splits at a semicolon only if a six-letter word in capitals follows, such as INSERT or
    // UPDATE, so one inside a value normally stays.
    for (const QString& statement : statements.split(QRegExp(";(?=\\s*[A-Z]{6} )"))) {
        QSqlQuery query(database.connection());
        // A statement that touches no row counts as an error too; otherwise a test could pass
        // without having changed anything.
        if (!query.exec(statement) || query.numRowsAffected() == 0)
            qFatal("no effect: %s", qUtf8Printable(statement));
    }
}

// The reference points into meters, so writing through it changes what the next snapshot holds.
Meter& ModelBuild::meter(const Named& equipment, const char* type, int terminal)
{
    for (Meter& candidate : meters) {
        if (candidate.equipment == equipment.key && candidate.type == type && candidate.terminal == terminal)
            return candidate;
    }
    qFatal("no meter %s of %s", type, qUtf8Printable(equipment.name));
}

void ModelBuild::set(const Named& equipment, const char* type, int terminal, double value, quint32 status)
{
    Meter& found = meter(equipment, type, terminal);
    found.value = value;
    found.status = status;
}

int ModelBuild::run(bool only35kV, bool excludeOff, bool useNormal)
{
    if (!saveSnapshot(workspace.path("IC/IC.icarch"), meters))
        qFatal("cannot write the snapshot");
    // Appended after saving, since each run writes the snapshot anew.
    workspace.write("IC/IC.icarch", workspace.read("IC/IC.icarch") + snapshotTail);
    CCalcModel builder;
    builder.m_pSes = &server;
    const int result = builder.CalcModel(only35kV, excludeOff, useNormal);
    // Read whatever the result. After a failure the file may still be the earlier one, so check
    // the result before trusting nodes and branches.
    readModel();
    return result;
}

void ModelBuild::readModel()
{
    nodes.clear();
    branches.clear();
    QVector<Item>* current = nullptr;
    walkXml(workspace.path(CCalcModel::modelFile), [&](QXmlStreamReader& xml) {
        if (xml.name() == "node" || xml.name() == "branch") {
            current = xml.name() == "node" ? &nodes : &branches;
            current->append(Item());
        } else if (xml.name() != "StaticVariables" && xml.name() != "MeasurementValue") {
            // Other elements are passed over and leave current as it is. StaticVariables and
            // MeasurementValue belong to the latest node or branch and so must come after one.
            return;
        }
        // Keeps a measured PG, stored as mPG, from overwriting the calculated PG of the same node.
        const QString prefix = xml.name() == "MeasurementValue" ? "m" : "";
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            current->last().insert(prefix + attribute.name(), attribute.value().toString());
    });
}

ModelBuild::Item ModelBuild::node(const Named& busbar) const
{
    for (const Item& item : nodes) {
        // A node can stand for two busbars and is found by the key of either.
        if (item["key"] == busbar.key || item["key2"] == busbar.key)
            return item;
    }
    return {};
}

ModelBuild::Item ModelBuild::nodeNumbered(const QString& number) const
{
    for (const Item& item : nodes) {
        if (item["number"] == number)
            return item;
    }
    return {};
}

ModelBuild::Item ModelBuild::branch(const Named& equipment, int winding) const
{
    for (const Item& item : branches) {
        // Winding 0 takes the first branch of the equipment; the windings of one transformer share
        // its key and differ in Obm.
        if (item["key"] == equipment.key && (winding == 0 || item["Obm"].toInt() == winding))
            return item;
    }
    return {};
}

QString ModelBuild::errors() const
{
    return workspace.text(reports::equipmentErrors);
}

QString values(const ModelBuild::Item& item, const QString& names)
{
    QStringList found;
    // An absent L turns "R L" into "5.00 -", so a test can tell it from a zero.
    for (const QString& name : names.split(' '))
        found << item.value(name, "-");
    return found.join(' ');
}

// Nodes are numbered in the order of their stations' keys; this salt puts the source first.
SmallUtility::SmallUtility() : Utility("little")
{
    // The member initialisers have already built the network, with blank type names; the body
    // completes it.
    source.balancing = true;
    supply.type = &lineTypes.emplace_back(LineType{"АС", 110, 0.25, 0.4, 0, 400});
    stepDown.type = &transformerTypes.emplace_back(TransformerType{"ТД", 110, 25000, {{110, 2.5, 55}, {10}}});
}

/*
 * Builds the networks that the load-flow tests share, runs tasks on them and reads the results
 * back by the builder's names. The constructor saves the base model that the later runs work on,
 * and the readers parse the files again at each call, so they show the latest run that wrote them.
 */
#include "TaskFixture.h"

#include "common/Paths.h"

#include <QRegularExpression>

NetworkBuilder oneLoadNetwork(double mw, double mvar, int circuits)
{
    NetworkBuilder net;
    net.bus("S", 110).balancing(115).bus("L", 110).load(mw, mvar).set({{"U", 116.6}});
    for (int i = 1; i <= circuits; ++i)
        net.line("SL" + QString::number(i), "S", "L", 10, 20);
    return net;
}

NetworkBuilder brittleNetwork()
{
    NetworkBuilder net = oneLoadNetwork();
    // At this power factor the line of 10 + j20 Ω carries at most about 147 MW, so each load of
    // 400 MW depends on its strong line.
    for (const QString& line : strongLines()) {
        const QString bus = "bus of " + line;
        net.bus(bus, 110).load(400, 200).line(line, "S", bus, 0.6, 1.2).line("beside " + line, "S", bus, 10, 20);
    }
    return net;
}

QStringList strongLines()
{
    QStringList names;
    for (int i = 0; i < 120; ++i)
        names << "strong " + QString::number(i);
    return names;
}

TaskFixture::TaskFixture(const NetworkBuilder& network) : m_network(network)
{
    network.save(BaseModel);
}

int TaskFixture::run(int code, const QString& node, const QStringList& switchedOff)
{
    // The previous task is destroyed here, so references into its logs or report do not outlive a
    // second run.
    task = std::make_unique<C_URtask>();
    for (const QString& name : switchedOff)
        task->switchedOff << NetworkBuilder::key(name);
    return task->mainUR(code, NetworkBuilder::key(node));
}

Workspace::Attributes TaskFixture::node(const QString& name) const
{
    return record("Nodes", NetworkBuilder::key(name));
}

Workspace::Attributes TaskFixture::branch(const QString& name) const
{
    return record("Lines", m_network.id(name));
}

Workspace::Attributes TaskFixture::record(const char* element, const QString& id) const
{
    for (const Attributes& attributes : elements("regim.xml", element)) {
        if (attributes["id"] == id)
            return attributes;
    }
    qFatal("the regime has no record %s", qUtf8Printable(id));
}

QStringList TaskFixture::row(const char* page, const QString& name) const
{
    for (const QString& markup : text(page).split("<tr>")) {
        // mid(1) drops the text before the first cell. Tags are removed but entities stay encoded,
        // so a name with markup characters has to be passed in its escaped form.
        QStringList cells = markup.section("</tr>", 0, 0).split(QRegularExpression("<td[^>]*>")).mid(1);
        for (QString& cell : cells)
            cell = cell.remove(QRegularExpression("<[^>]*>")).trimmed();
        if (cells.value(0) == name)
            return cells.mid(1);
    }
    return {};
}

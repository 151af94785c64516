#pragma once

#include <QStringList>

struct NodeState;

// Lines that tell the user that the figures are not those of the network as given.

// Of what the solver has changed, since contr, in order to find a regime.
QStringList alterationWarnings(const NodeState& state);
// No node is live: the balancing node has lost its every branch, and no island has a source of its own.
QString deadNetworkWarning();
// `head` names the feeder's first branch.
QString collapseWarning(const QString& head);

// What closes a report page, after its table.
QStringList warningCaptions(const QStringList& warnings);

#pragma once

class CScadaData;
class CTopoXmlNode;
class Record;

// Gives a node what a piece of equipment standing at it contributes: load, generation, limits, shunts, measured
// values, the node's type and its name. The node's Unom must be set first.
void addEquipmentToNode(CTopoXmlNode& node, const Record& item, const CScadaData& scada);

#pragma once

#include <QString>

class C_ReadNet;

// What holds the first figure of the model that no network has, "узел …" or "ветвь …"; empty when none does. A file
// that takes the model's figures as they are, for a peer or an archive, must not pass such a figure on as a network's.
QString implausibleModelFigure(const C_ReadNet& model);

#pragma once

#include "common/XmlWalk.h"
#include "model/ModelLog.h"

class C_ReadNet;
struct ModelSource;

// Fills an empty model and its source with what the file states. A static value that is not finite makes the file
// malformed. A file that cannot be opened leaves both empty.
ReadResult parseModel(const QString& path, C_ReadNet& model, ModelSource& source, const ModelLog& log);

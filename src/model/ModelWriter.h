#pragma once

#include "model/ModelSource.h"

// Replaces a model file by the tree that was read, with the edits made to `model` since. Returns whether it did.
[[nodiscard]] bool writeModel(const QString& path, const ModelColumns& model, const ModelSource& source);

#pragma once

class Utility;

// The files that an engineer would have made in the module's windows. All go under DMS_PATH, suit the model
// BaseModel, and return whether they were written.

// "load/Load_base.xml": the supply substations' loads and generation at the time of the snapshot.
[[nodiscard]] bool saveActualLoads(const Utility& net);
// The N-1 list, the split-point list and the weighting group.
[[nodiscard]] bool saveVariantLists(const Utility& net);
[[nodiscard]] bool saveRegionColours();

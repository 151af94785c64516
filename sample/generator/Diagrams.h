#pragma once

class QString;
class Utility;

// Writes the dispatcher's drawing of the utility into the host workspace `workDir`, and makes the quick diagram from
// it as an engineer would: imported into the editor, tidied there, and saved. Returns whether both were written.
[[nodiscard]] bool saveDiagrams(const Utility& net, const QString& workDir);

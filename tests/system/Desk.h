#pragma once

#include "support/Workspace.h"

class QWidget;

// The engineer's steps on the sample, by mouse and keyboard. They know the windows only by class and object names,
// so they work on a module that was loaded at run time too.
class Desk {
public:
    // A 110 kV line of the sample that carries load and is on the quick diagram.
    static constexpr char line[] = "ВЛ 110 оп. 84 - Слободская";

    Desk(const Workspace& workspace, QWidget* mainWindow) : m_workspace(workspace), m_main(mainWindow) {}

    // A button of the main window's pages.
    void press(const QString& button) const;
    // A button, or a tool bar action, of the open window of that class.
    static void pressIn(const char* windowClass, const QString& button);
    // The open window of that class; its absence ends the test.
    static QWidget* window(const char* windowClass);

    void saveInitialState(const QString& name) const;
    // Clicks the first row of the archive of initial states.
    void pickInitialState() const;
    void tickForWeighting(const QString& node) const;
    void importDrawing() const;
    void openInEditor(const QString& diagram) const;
    // Opens the type dialog from the menu of `line` in the editor.
    void openLineTypes() const;
    static void chooseLineType(const QString& type, int km);
    void archiveRegime(const QString& name) const;
    void chooseRegimesToCompare(const QString& first, const QString& second) const;
    // Makes a type current in the open catalog; the second also types into a row of its passport.
    static void findType(const QString& type);
    static void editType(const QString& type, const QString& caption, const QString& value);

private:
    const Workspace& m_workspace;
    QWidget* m_main;
};

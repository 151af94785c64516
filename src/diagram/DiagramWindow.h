#pragma once

#include "diagram/Zoom.h"
#include "host/gui/CPopTemplate.h"

#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QToolBar;

// Base of the windows that show a diagram: their size and place, zoom, background colour and row of tool bars.
class DiagramWindow : public CPopTemplate {
    Q_OBJECT

protected:
    // The widgets that every such form has.
    struct ViewControls {
        QGraphicsView* view = nullptr;
        QComboBox* zoomCombo = nullptr;
        QAction* zoomIn = nullptr;
        QAction* zoomOut = nullptr;
        QAbstractButton* backgroundButton = nullptr;
    };

    // Among the entries of a tool bar.
    static constexpr QObject* separator = nullptr;

    explicit DiagramWindow(QWidget* parent);

    // Call once, after setupUi: fills and connects the controls, shows the scene, and sizes and places the window.
    void setUpView(const ViewControls& controls, QGraphicsScene* scene);
    // Appends a tool bar of actions, widgets and separators to `row`.
    QToolBar* addToolBar(QLayout* row, const QString& title, std::initializer_list<QObject*> entries);

    // Called when m_iScaleIndex has changed, before the view is scaled.
    virtual void zoomStepChanged() {}

    int m_iScaleIndex = fullSizeZoomStep; // in zoomStepsPercent

protected slots:
    void sceneScaleChanged(const QString& scale);
    void slot_Scale_plus();
    void slot_Scale_minus();
    void slot_Scale_Matrix();
    void bkGroundButtonTriggered();
    // Ignores an invalid colour.
    void slot_colorBkgSelected(QColor colorBkg);

private:
    ViewControls m_controls;
};

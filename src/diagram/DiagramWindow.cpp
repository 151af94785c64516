/*
 * Drives a diagram view's zoom and background from the controls handed to setUpView, which must
 * run before the slots do. The zoom combo is where a step is chosen: the zoom actions move its
 * index, and its text change sets the shared m_iScale and then runs slot_Scale_Matrix. That slot
 * brings the index, the actions and the view into line with the combo.
 */
#include "diagram/DiagramWindow.h"

#include "common/Numbers.h"
#include "host/gui/CVexColorDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLayout>
#include <QToolBar>

namespace {

constexpr int lastZoomStep = int(zoomStepsPercent.size()) - 1;

} // namespace

DiagramWindow::DiagramWindow(QWidget* parent) : CPopTemplate(parent, -1) {}

void DiagramWindow::setUpView(const ViewControls& controls, QGraphicsScene* scene)
{
    m_controls = controls;
    // Filled and set before the signals are connected. The first item added to an empty combo
    // becomes current, which would otherwise run sceneScaleChanged, set m_iScaleIndex to 0 and
    // leave the window at 25%.
    for (const int percent : zoomStepsPercent)
        controls.zoomCombo->addItem(QString::number(percent) + '%');
    controls.zoomCombo->setCurrentIndex(m_iScaleIndex);

    connect(controls.zoomCombo, &QComboBox::currentTextChanged, this, &DiagramWindow::sceneScaleChanged);
    connect(controls.zoomIn, &QAction::triggered, this, &DiagramWindow::slot_Scale_plus);
    connect(controls.zoomOut, &QAction::triggered, this, &DiagramWindow::slot_Scale_minus);
    connect(controls.backgroundButton, &QAbstractButton::clicked, this, &DiagramWindow::bkGroundButtonTriggered);

    controls.view->setScene(scene);
    resize(1750, 850);
    move(2, 10);
}

QToolBar* DiagramWindow::addToolBar(QLayout* row, const QString& title, std::initializer_list<QObject*> entries)
{
    auto* bar = new QToolBar(title, this);
    for (QObject* entry : entries) {
        // A null separator fails both casts and so ends in the last branch.
        if (auto* action = qobject_cast<QAction*>(entry))
            bar->addAction(action);
        else if (auto* widget = qobject_cast<QWidget*>(entry))
            bar->addWidget(widget);
        else
            bar->addSeparator();
    }
    row->addWidget(bar);
    return bar;
}

void DiagramWindow::sceneScaleChanged(const QString& scale)
{
    m_iScale = toNumber(scale.section('%', 0, 0)) / 100;
    slot_Scale_Matrix();
}

void DiagramWindow::slot_Scale_plus()
{
    if (m_iScaleIndex < lastZoomStep)
        m_controls.zoomCombo->setCurrentIndex(m_iScaleIndex + 1);
}

void DiagramWindow::slot_Scale_minus()
{
    if (m_iScaleIndex > 0)
        m_controls.zoomCombo->setCurrentIndex(m_iScaleIndex - 1);
}

void DiagramWindow::slot_Scale_Matrix()
{
    m_iScaleIndex = m_controls.zoomCombo->currentIndex();
    m_controls.zoomOut->setEnabled(m_iScaleIndex > 0);
    m_controls.zoomIn->setEnabled(m_iScaleIndex < lastZoomStep);
    zoomStepChanged();

    // The matrix is built anew, with the old shift kept, so factors do not pile up: going from
    // 200% to 400% gives 4, not 8.
    const QTransform former = m_controls.view->transform();
    m_controls.view->setTransform(QTransform::fromTranslate(former.dx(), former.dy()).scale(m_iScale, m_iScale));
}

void DiagramWindow::bkGroundButtonTriggered()
{
    auto* picker = new CVexColorDialog(this);
    // show() returns at once, so the picker must delete itself.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &CVexColorDialog::currentColorChanged, this, &DiagramWindow::slot_colorBkgSelected);
    picker->show();
}

void DiagramWindow::slot_colorBkgSelected(QColor colorBkg)
{
    if (colorBkg.isValid())
        m_controls.view->setBackgroundBrush(colorBkg);
}

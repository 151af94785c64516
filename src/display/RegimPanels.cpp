/*
 * Two windows of the regime display: one turns its radio buttons into label codes and emits them,
 * the other shows a list of text lines that each call replaces.
 */
#include "display/RegimPanels.h"

#include "display/ViewCodes.h"

namespace {

constexpr Qt::WindowFlags titleAndCloseButton =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// `choices` stand in the order of their codes.
int checkedCode(const QVector<QRadioButton*>& choices, const QRadioButton* none)
{
    for (int code = 0; code < choices.size(); ++code) {
        if (choices[code]->isChecked())
            return code;
    }
    // With nothing checked at all the result is 0, the first choice.
    return none->isChecked() ? noLabels : 0;
}

} // namespace

CparamShow::CparamShow() : QWidget(nullptr, Qt::Popup | titleAndCloseButton)
{
    setupUi(this);
    connect(CheckParamButton, &QPushButton::clicked, this, &CparamShow::Param_OK);
}

void CparamShow::Param_OK()
{
    // A button's place in the list is its code, so the order must match NodeParam and BranchParam:
    // checkPL stands at index 2, which is LoadP.
    emit signalCheckParamButton(
        checkedCode({checkU, checkUs, checkPL, checkQL, checkPG, checkQG, checkTKZ}, CheckNone),
        checkedCode({checkLin_P, checkLin_Q, checkLin_I, check_DP, check_DQ, checkLin_Kz, checkLin_dU, checkKTT},
                    CheckLineNone));
}

CShowReport::CShowReport() : QWidget(nullptr, Qt::Window | titleAndCloseButton)
{
    setupUi(this);
    ShowView->setModel(m_pLines);
}

void CShowReport::showLines(const QString& title, const QStringList& lines)
{
    m_pLines->setStringList(lines);
    setWindowTitle(title);
    show();
    raise(); // it may be open already, behind the diagram
}

#include "editor/CGraph_DMS.h"

#include "common/Paths.h"
#include "editor/DiagramScene.h"
#include "model/ReadSxem.h"
#include "widgets/CFileDlg.h"
#include "widgets/Messages.h"
#include "widgets/ModuleWindow.h"

namespace {

QString archiveFolder()
{
    return DMS_PATH + "sxema/";
}

// Whether the other diagram shows at least four fifths of this one's buses. A key that it has twice counts twice.
bool showsSameNetwork(const ReadSxem& own, const ReadSxem& other)
{
    QHash<QString, int> occurrences;
    for (const QString& key : other.busExt_keyLink)
        ++occurrences[key];
    qint64 matches = 0;
    for (const QString& key : own.busExt_keyLink)
        matches += occurrences.value(key);
    return 5 * matches >= 4 * qint64(own.busExt_keyLink.size());
}

bool confirm(QWidget* parent, const QString& question)
{
    return askQuestion(parent, "Подтверждение действия", question);
}

// A voltage that no class has came with a damaged file and must not be saved as though it were one.
QString implausibleVoltageProblem(const QString& element)
{
    return "Недопустимое напряжение " + element + ", схема не будет сохранена";
}

} // namespace

void CGraph_DMS::slot_SaveGraph()
{
    QStringList problems = m_pScene->SaveParams(BaseModel);
    const QString implausible = implausibleVoltage();
    if (m_pScene->isFileDamaged())
        problems.append("Файл схемы прочитан не полностью и не будет перезаписан: " + m_fileName);
    else if (!implausible.isEmpty())
        problems.append(implausibleVoltageProblem(implausible));
    else if (!SaveGraphToXML(m_fileName))
        problems.append("Невозможно создать файл " + m_fileName);
    if (!problems.isEmpty())
        showError(this, problems.join('\n'));
}

// The chooser can only copy a file, so the diagram is staged first. The import's file begins with a small letter.
void CGraph_DMS::slot_SaveAsGraph()
{
    const QString staged = DMS_PATH + "Sxema_base.xml";
    if (const QString implausible = implausibleVoltage(); !implausible.isEmpty())
        showError(this, implausibleVoltageProblem(implausible));
    else if (!SaveGraphToXML(staged))
        showWriteError(this, staged);
    else if (ModuleWindow* module = ModuleWindow::of(this))
        module->File_Dlg(CFileDlg::Save, archiveFolder(), staged);
}

void CGraph_DMS::slot_RefreshGraph()
{
    delete m_pFileDlg;
    m_pFileDlg = new CFileDlg(CFileDlg::Load, archiveFolder(), DMS_PATH, this);
    connect(m_pFileDlg, &CFileDlg::signalFileDialogSelected, this, &CGraph_DMS::slot_fileSelected,
            Qt::QueuedConnection);
}

void CGraph_DMS::slot_fileSelected(const QString& name)
{
    const QString refreshFile = archiveFolder() + name;
    if (isBareFileName(name) && showsSameNetwork(ReadSxem(m_fileName), ReadSxem(refreshFile))) {
        m_pScene->ChangeGraph(refreshFile);
        showClampedFiles();
    } else {
        showError(this, "Данная схема не может быть использована");
    }
}

void CGraph_DMS::slot_OpenGraph()
{
    ModuleWindow* module = ModuleWindow::of(this);
    if (module && confirm(this, "Загрузить новую схему?"))
        module->slot_Graph_Edit();
}

void CGraph_DMS::slot_DelGraph()
{
    if (ModuleWindow* module = ModuleWindow::of(this))
        module->File_DelDlg(archiveFolder());
}

void CGraph_DMS::slot_RegimShow()
{
    if (!confirm(this, "Перейти в режим просмотра ?"))
        return;
    ModuleWindow::of(this)->slot_Graph_View();
    close();
}

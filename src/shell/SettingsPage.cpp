#include "shell/CVex_DMS.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "common/Settings.h"
#include "common/XmlWriter.h"
#include "ui_CVex_DMS.h"
#include "widgets/CFileDlg.h"
#include "widgets/Messages.h"

#include <QFileInfo>

namespace {

// A setting other than a path, with the field that holds it.
struct FieldSetting {
    const char* attribute;
    QWidget* field;
};

// In the order of the file.
std::vector<FieldSetting> fieldSettings(const Ui_CVex_DMS& ui)
{
    return {
        {"print", ui.URprint},  {"pQreg", ui.Qreg},          {"korPn", ui.kPn},        {"korQn", ui.kQn},
        {"nopt", ui.NOPT},      {"optQ", ui.OptimQ},         {"optKT", ui.OptimKT},    {"schtrQ", ui.ShtrQ},
        {"schtrU", ui.ShtrU},   {"period", ui.MonthCombo},   {"year", ui.Period},      {"kz", ui.kZn},
        {"kholi", ui.kHoliday}, {"Log_level", ui.Log_level}, {"OS_Kz", ui.OS_Kz},      {"OS_kU", ui.OS_kU},
        {"OS_Tg", ui.OS_Tg},    {"Low_net", ui.OS_35},       {"Null_net", ui.OS_null},
    };
}

// A setting that a field holds as a fraction. Qreg is a whole number that may be stored with one.
bool isDecimal(const Ui_CVex_DMS& ui, const QWidget* field)
{
    return qobject_cast<const QDoubleSpinBox*>(field) || field == ui.Qreg;
}

void showValue(QWidget* field, double value)
{
    const int integer = truncateToInt(value);
    if (auto* decimal = qobject_cast<QDoubleSpinBox*>(field))
        decimal->setValue(value);
    else if (auto* whole = qobject_cast<QSpinBox*>(field))
        whole->setValue(integer);
    else if (auto* option = qobject_cast<QAbstractButton*>(field))
        option->setChecked(integer != 0);
    else if (auto* list = qobject_cast<QComboBox*>(field); list && integer >= 0 && integer < list->count())
        list->setCurrentIndex(integer);
}

QString textOf(const QWidget* field, int month)
{
    if (const auto* decimal = qobject_cast<const QDoubleSpinBox*>(field))
        return toFixed(decimal->value(), decimal->decimals());
    if (const auto* whole = qobject_cast<const QSpinBox*>(field))
        return QString::number(whole->value());
    if (const auto* option = qobject_cast<const QAbstractButton*>(field))
        return option->isChecked() ? "1" : "0";
    return QString::number(month);
}

// Whether the field shows `value` as the tasks read it, so that saving the field writes the same setting. A spin box
// clamps and rounds, a list has no entry beyond its last, and the tasks tell an option by 1, not by any but 0.
bool holds(const Ui_CVex_DMS& ui, const QWidget* field, double value, int month)
{
    return toNumber(textOf(field, month)) == (field == ui.Qreg ? truncateToInt(value) : value);
}

// An empty name is allowed: it names no file.
bool isAcceptable(const QString& name)
{
    return name.isEmpty() || isBareFileName(name);
}

} // namespace

QVector<CVex_DMS::PathSetting> CVex_DMS::pathSettings()
{
    return {
        {"path_ic", "IC/", &path_ic, ui->DMS_path_ic},
        {"path_net", "net/", &path_net, ui->DMS_path_net},
        {"path_load", "load/", &path_load, ui->DMS_path_load},
        {"path_sx", "sxema/", &path_sx, ui->DMS_path_sx},
    };
}

void CVex_DMS::ReadTools()
{
    const Settings settings = Settings::read();
    readPaths(settings);
    BaseModel = DMS_PATH + "net/" + path_net;
    if (!settings.result().opened()) {
        showWarning(this, "Внимание!", "В рабочей директории нет файла " + Settings::path());
        return;
    }
    readOptions(settings);
    showBaseFiles();
}

void CVex_DMS::readPaths(const Settings& settings)
{
    for (const PathSetting& path : pathSettings()) {
        const QString name = settings.text(path.attribute, *path.name);
        if (isAcceptable(name))
            *path.name = name;
        else
            showNameRefusal(this, name);
        path.field->setText(*path.name);
    }
}

void CVex_DMS::readOptions(const Settings& settings)
{
    // What a file means by leaving these out differs from the form's start values.
    ui->OptimQ->setChecked(true);
    ui->OS_full->setChecked(true);

    // Read as the tasks read them, so that the page shows, and saves, the figure that a calculation takes. One that
    // its field cannot show is kept as it stands, and the user is told. A refused one is kept as the 0 that the tasks
    // take, which a field that starts higher cannot show either; the refusal names it.
    m_keptSettings.clear();
    QStringList kept;
    for (const auto& [attribute, field] : fieldSettings(*ui)) {
        if (!settings.has(attribute))
            continue;
        const double value = isDecimal(*ui, field) ? settings.number(attribute, 0) : settings.integer(attribute, 0);
        showValue(field, value);
        if (holds(*ui, field, value, month))
            continue;
        const bool refused = settings.refused().contains(attribute);
        m_keptSettings.insert(
            attribute, {refused ? QString::number(value) : settings.text(attribute).trimmed(), textOf(field, month)});
        if (!refused)
            kept << attribute;
    }
    if (!settings.refused().isEmpty())
        showError(this, settings.refusal());
    if (!kept.isEmpty()) {
        showWarning(
            this, "Внимание!",
            "В файле " + Settings::path() + " значения " + kept.join(", ")
                + " не помещаются в поля страницы настроек: пока поле не изменено, сохраняется значение из файла");
    }
}

void CVex_DMS::slot_SaveTools()
{
    for (const PathSetting& path : pathSettings()) {
        if (!isAcceptable(path.field->text())) {
            showNameRefusal(this, path.field->text());
            return;
        }
    }
    for (const PathSetting& path : pathSettings())
        *path.name = path.field->text();
    BaseModel = DMS_PATH + "net/" + path_net;
    if (!writeSettings())
        showWriteError(this, Settings::path());
}

bool CVex_DMS::writeSettings()
{
    XmlWriter xml;
    xml.begin("TaskTool").stamp().begin("Params");
    for (const PathSetting& path : pathSettings())
        xml.text(path.attribute, *path.name);
    // A kept setting is saved as the file had it until the user changes its field, and from then on as the field
    // shows it.
    QStringList changed;
    for (const auto& [attribute, field] : fieldSettings(*ui)) {
        const QString shown = textOf(field, month);
        const auto kept = m_keptSettings.constFind(attribute);
        const bool keeps = kept != m_keptSettings.constEnd() && kept->shown == shown;
        if (kept != m_keptSettings.constEnd() && !keeps)
            changed << attribute;
        xml.text(attribute, keeps ? kept->stored : shown);
    }
    if (!xml.save(Settings::path()))
        return false;
    for (const QString& attribute : changed)
        m_keptSettings.remove(attribute);
    return true;
}

void CVex_DMS::slot_Choice_ic()
{
    LoadChoice(InitialState);
}

void CVex_DMS::slot_Choice_load()
{
    LoadChoice(Loads);
}

void CVex_DMS::slot_Choice_net()
{
    LoadChoice(Model);
}

void CVex_DMS::slot_Choice_sx()
{
    LoadChoice(QuickDiagram);
}

void CVex_DMS::LoadChoice(PathChoice choice)
{
    choiceMode = choice;
    File_Dlg(CFileDlg::Load, DMS_PATH + pathSettings().at(choice).folder, {});
    connect(m_pFileDlg, &CFileDlg::signalFileDialogSelected, this, &CVex_DMS::slot_PathSelected, Qt::QueuedConnection);
    m_pFileDlg->move(90, 110);
}

// Only the field changes; the choice takes effect when the settings are saved.
void CVex_DMS::slot_PathSelected(const QString& name)
{
    pathSettings().at(choiceMode).field->setText(name);
}

void CVex_DMS::slot_BaseModel()
{
    makeBase(Model, "new_model.xml", " сделана базовой моделью ");
}

void CVex_DMS::slot_LoadDataOS()
{
    makeBase(Loads, "new_load.xml", " сделана базовой нагрузкой ");
}

// The settings are not saved, so the calculators keep their files until the user saves them.
void CVex_DMS::makeBase(PathChoice choice, const QString& name, const QString& announcement)
{
    const PathSetting path = pathSettings().at(choice);
    const QString file = DMS_PATH + path.folder + name;
    if (!QFileInfo(file).isFile()) {
        showWarning(this, "Внимание!", "В рабочей директории нет файла " + file);
        return;
    }
    *path.name = name;
    path.field->setText(name);
    BaseModel = DMS_PATH + "net/" + path_net;
    showBaseFiles();
    showWarning(this, {}, name + announcement);
}

void CVex_DMS::showBaseFiles()
{
    ui->SBarIC->setText(" Базовое ИС: " + path_ic + " Модель: " + path_net + "; Нагрузки: " + path_load);
}

void CVex_DMS::MonthComboChanged(int index)
{
    month = index;
}

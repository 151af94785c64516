/*
 * Tests the settings page as the link between taskparam.xml, its fields and the paths in use. The
 * usual path is to write the file, start a module that reads it, press a save button and compare
 * the attributes written back, with the messages shown on the way. The tests cover good,
 * malformed, refused and unshowable values, a missing file and a failed save. The last two follow
 * a chosen file until it becomes the base.
 */
#include "common/Paths.h"
#include "common/Settings.h"
#include "support/gui/RunningModule.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

class SettingsPageTest : public QObject {
    Q_OBJECT

private slots:
    void everySettingSurvivesARestartInItsPlace()
    {
        // The saved file is compared with this text as a whole, so the order of the attributes and
        // the decimals ("1.10", not "1.1") have to be as the page writes them.
        const QString params =
            R"(<Params path_ic="Зима.icarch" path_net="n.xml" path_load="l.xml" path_sx="s.xml" print="3" pQreg="49" )"
            R"(korPn="1.10" korQn="0.90" nopt="7" optQ="0" optKT="1" schtrQ="2.5" schtrU="0.5" period="12" year="2031" )"
            R"(kz="0.55" kholi="0.65" Log_level="4" OS_Kz="0.35" OS_kU="1.05" OS_Tg="0.60" Low_net="1" Null_net="1"/>)";
        const Workspace workspace;
        workspace.write("taskparam.xml", params.toUtf8());
        // This module is a temporary, destroyed at the end of the statement. The one made below
        // therefore knows the values from the file alone, as after a restart.
        RunningModule(workspace).press("SaveOSbutt");
        QVERIFY(workspace.text("taskparam.xml")
                    .endsWith("modeling_authority=\"TARKS-14\">\n  " + params + "\n</TaskTool>\n"));

        const RunningModule module(workspace);
        // The 12 of period stands one past the months, which count from 0, and selects the whole
        // year.
        QCOMPARE(child<QComboBox>(&module.main(), "MonthCombo")->currentText(), "Год");
        QCOMPARE(child<QDoubleSpinBox>(&module.main(), "ShtrQ")->value(), 2.5);
        QCOMPARE(child<QLabel>(&module.main(), "SBarIC")->text(),
                 " Базовое ИС: Зима.icarch Модель: n.xml; Нагрузки: l.xml");
        QCOMPARE(BaseModel, workspace.path("net/n.xml"));
    }

    void oddValuesAreTamed()
    {
        const Workspace workspace;
        // The file breaks off inside a tag, yet the Params element before the break still counts.
        workspace.write("taskparam.xml", R"(<a><Params pQreg="49.9" kz="nan" path_net="../x"/><cut)");
        RunningModule module(workspace);
        QCOMPARE(module.takeMessages(),
                 QStringList({"Недопустимое имя файла ../x", "Ошибка в файле " + workspace.path("taskparam.xml")
                                                                 + ": Params: недопустимое значение kz"}));
        module.press("SaveURbutt");

        // 49.9 is cut to 49, not rounded to 50; "nan" becomes 0.00; the refused path gives way to
        // the default name. The other three are not in the file and show their defaults.
        const Workspace::Attributes expected{{"pQreg", "49"}, {"kz", "0.00"},   {"optQ", "1"},
                                             {"optKT", "0"},  {"Low_net", "0"}, {"path_net", "Net_base.xml"}};
        const auto saved = workspace.elements("taskparam.xml", "Params").value(0);
        // The name is put before both values so that a failure tells which attribute differs.
        for (const QString& name : expected.keys())
            QCOMPARE(name + saved[name], name + expected[name]);
    }

    // The tasks take a refused setting as 0: the page must show and save that, and say which settings it was.
    void refusedSettingsAreNamedAndKeptAsTheTasksReadThem()
    {
        const Workspace workspace;
        // Three figures out of range, one with letters after it, a fraction for a switch and a
        // year in full-width digits. korQn is the good one among them: the message leaves it out
        // and it is saved unchanged.
        workspace.writeSettings({{"korPn", "1e19"},
                                 {"pQreg", "3e38"},
                                 {"nopt", "-7e200"},
                                 {"korQn", "0.90"},
                                 {"OS_Tg", "12abc"},
                                 {"Low_net", "1.5"},
                                 {"year", "１０"}});
        RunningModule module(workspace);
        QCOMPARE(module.takeMessages(), {"Ошибка в файле " + workspace.path("taskparam.xml")
                                         + ": Params: недопустимое значение pQreg, korPn, nopt, year, OS_Tg, Low_net"});
        const Settings tasks = Settings::read();
        // The page is compared with what Settings itself reads, so the two cannot drift apart. The
        // result is 0 and not the 1 given here, since the setting is present, though refused.
        QCOMPARE(child<QDoubleSpinBox>(&module.main(), "kPn")->value(), tasks.number("korPn", 1));
        module.press("SaveToolButt");

        const Workspace::Attributes expected{{"korPn", "0.00"}, {"pQreg", "0"},   {"nopt", "0"}, {"korQn", "0.90"},
                                             {"OS_Tg", "0.00"}, {"Low_net", "0"}, {"year", "0"}};
        const auto saved = workspace.elements("taskparam.xml", "Params").value(0);
        for (const QString& name : expected.keys())
            QCOMPARE(name + saved[name], name + expected[name]);
    }

    // The fields are narrower than what the tasks take: a spin box clamps and rounds, the month list ends at the year,
    // and the optimisation takes an option only as 1. A setting that its field cannot show is named, and saved as the
    // file had it until the user changes the field.
    void settingsBeyondTheirFieldsAreToldAndKept()
    {
        const Workspace workspace;
        // pQreg, kz, year and nopt are not named in the message. For pQreg this means that the
        // fraction is dropped silently and 49 is saved, while korQn, with one decimal too many for
        // its field, is named and kept.
        const Workspace::Attributes stored{{"print", "9"},   {"pQreg", "49.9"}, {"korPn", "5"},     {"korQn", "1.005"},
                                           {"optQ", "2"},    {"period", "13"},  {"kz", "0.55"},     {"OS_kU", "0.5"},
                                           {"year", "2031"}, {"nopt", "7"},     {"Log_level", "-1"}};
        workspace.writeSettings(stored);
        RunningModule module(workspace);
        QCOMPARE(module.takeMessages(),
                 {"В файле " + workspace.path("taskparam.xml")
                  + " значения print, korPn, korQn, optQ, period, Log_level, OS_kU не помещаются в поля страницы "
                    "настроек: пока поле не изменено, сохраняется значение из файла"});
        // Reads the file anew at each call, so the checks after later saves do not see old values.
        const auto saved = [&workspace] { return workspace.elements("taskparam.xml", "Params").value(0); };
        module.press("SaveURbutt");
        Workspace::Attributes expected = stored;
        expected["pQreg"] = "49";
        expected["kz"] = "0.55";
        for (const QString& name : expected.keys())
            QCOMPARE(name + saved()[name], name + expected[name]);

        // Once changed, a field is saved as it shows, and showing again what it showed at first does not bring the
        // file's figure back.
        auto* korPn = child<QDoubleSpinBox>(&module.main(), "kPn");
        // The file's 5 is clamped to the upper end of the field.
        QCOMPARE(korPn->value(), 3.0);
        // The order matters: the field already shows 3, so setting 3 first would change nothing.
        // Going to 2 and back makes it a changed field, which is saved as 3.00 and not as the
        // file's 5. korQn, left alone, keeps its 1.005 through both saves.
        for (const auto& [shown, written] : {std::pair(2.0, "2.00"), {3.0, "3.00"}}) {
            korPn->setValue(shown);
            module.press("SaveToolButt");
            QCOMPARE(saved()["korPn"], written);
            QCOMPARE(saved()["korQn"], "1.005");
            QCOMPARE(Settings::read().number("korPn", 1), shown);
        }
        // The messages of the start were taken above, so this shows that the saves added none.
        QCOMPARE(module.takeMessages(), QStringList());
    }

    void withoutAFileTheWorkingDefaultsAreSaved()
    {
        const Workspace workspace;
        workspace.remove("taskparam.xml");
        RunningModule module(workspace);
        // The missing file is reported, but the module still starts and can write a new one.
        QCOMPARE(module.takeMessages(), {"В рабочей директории нет файла " + workspace.path("taskparam.xml")});
        module.press("SaveToolButt");
        QVERIFY(workspace.text("taskparam.xml")
                    .contains(R"(path_ic="IC.icarch" path_net="Net_base.xml" path_load="Load_base.xml")"));
    }

    void refusedSaveIsToldAndKeepsTheFile()
    {
        const Workspace workspace;
        const auto before = workspace.snapshot();
        RunningModule module(workspace);
        {
            // Limited to the first save, so that the second is refused for the file name alone.
            const FullDisk full;
            module.press("SaveToolButt");
        }
        typeText(child<QLineEdit>(&module.main(), "DMS_path_net"), "../x.xml");
        module.press("SaveToolButt");
        QCOMPARE(module.takeMessages(), QStringList({"Невозможно создать файл " + workspace.path("taskparam.xml"),
                                                     "Недопустимое имя файла ../x.xml"}));
        // The snapshot covers the other files too, so a refused save may not leave a partial or
        // temporary file behind.
        QCOMPARE(workspace.snapshot(), before);
        QCOMPARE(BaseModel, workspace.path("net/Net_base.xml"));
    }

    void choiceTakesEffectWhenSaved_data()
    {
        QTest::addColumn<QString>("folder");
        // The tag serves twice, for the button "Choice_ic" and the attribute "path_ic"; the column
        // holds the folder where the file is offered.
        QTest::newRow("ic") << "IC/";
        QTest::newRow("net") << "net/";
        QTest::newRow("load") << "load/";
        QTest::newRow("sx") << "sxema/";
    }

    void choiceTakesEffectWhenSaved()
    {
        QFETCH(QString, folder);
        const QString kind = QTest::currentDataTag();
        const Workspace workspace;
        workspace.write(folder + "Выбор.xml", "");
        const RunningModule module(workspace);
        // press() has to return while the file dialog is still open, as chooseFile() answers it
        // afterwards.
        module.press("Choice_" + kind);
        chooseFile("Выбор.xml");
        // Choosing fills in the page, but the base model stays the same until the save.
        QCOMPARE(BaseModel, workspace.path("net/Net_base.xml"));
        module.press("SaveToolButt");
        // keys() lists the attributes that hold this value, so the comparison also fails if the
        // choice got into a second path.
        QCOMPARE(workspace.elements("taskparam.xml", "Params").value(0).keys("Выбор.xml"), {"path_" + kind});
    }

    void onlyAnExistingFileBecomesTheBase()
    {
        const Workspace workspace;
        const QByteArray settings = workspace.read("taskparam.xml");
        RunningModule module(workspace);
        module.press("Model_Base");
        QCOMPARE(module.takeMessages(), {"В рабочей директории нет файла " + workspace.path("net/new_model.xml")});
        QCOMPARE(BaseModel, workspace.path("net/Net_base.xml"));

        // Empty files will do, because these buttons ask whether the file exists and do not read a
        // model from it.
        workspace.write("net/new_model.xml", "");
        workspace.write("load/new_load.xml", "");
        module.press("Model_Base");
        module.press("Load_ModelOS");
        QCOMPARE(module.takeMessages(),
                 QStringList({"new_model.xml сделана базовой моделью ", "new_load.xml сделана базовой нагрузкой "}));
        QCOMPARE(BaseModel, workspace.path("net/new_model.xml"));
        QCOMPARE(module.main().baseLoadTable(), "new_load.xml");
        // The new base holds for the running module; the settings file is left byte for byte as it
        // was.
        QCOMPARE(workspace.read("taskparam.xml"), settings);
    }
};

QTEST_MAIN(SettingsPageTest)
#include "SettingsPageTest.moc"

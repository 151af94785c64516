/*
 * Feeds fuzzed bytes to one file parser at a time and names the first figure that came through
 * although it is out of bounds. A table ties a reader's name to the files it replaces, the
 * function that reads them back and extra dictionary words. An input is split at the separator and
 * its parts are written over those files under DMS_PATH, which must already point at a prepared
 * folder. The tied function then parses them and mostly passes the resulting columns through a
 * Figures object, whose fault, empty when nothing was found, is the result. Sample inputs are
 * joined in the same file order.
 */
#include "fuzz/fast/FastReader.h"

#include "builder/CScadaData.h"
#include "common/Files.h"
#include "common/Paths.h"
#include "common/Plausible.h"
#include "common/Settings.h"
#include "diagram/Points.h"
#include "display/RegionFile.h"
#include "editor/import/ImportedDrawing.h"
#include "loadflow/C_URtask.h"
#include "loadflow/solver/C_URcalc.h"
#include "loadflow/studies/VariantList.h"
#include "loadflow/studies/WeightingGroup.h"
#include "model/C_ReadNet.h"
#include "model/ReadLoad.h"
#include "model/ReadRegim.h"
#include "model/ReadSxem.h"
#include "support/Workspace.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Appended to DMS_PATH like the other names, so the leading ".." takes these two files out of that
// folder.
constexpr char drawing[] = "../Files/Forms/.xsde_/Диспетчерская схема.xml";
constexpr char drawingCompanion[] = "../Files/Forms/.xsde_/Диспетчерская схема.xsde_";

// Faster than a safe save, which the fuzzer does not need.
void writeFile(const QString& path, const QByteArray& content)
{
    // A short write is fatal too: the reader would otherwise be judged on bytes other than those
    // of the input.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qUtf8Printable(path));
}

// The first figure that a reader let through although no network can have it.
class Figures {
public:
    // `margin` allows for what is worked out from figures at their bound.
    void check(const char* column, const QVector<double>& values, Unit unit, double margin = 1)
    {
        // The value is divided instead of the bound being widened, as isPlausible takes no margin:
        // with 1.06, a voltage of 106 is judged as 100.
        find(column, values, [=](double value) { return isPlausible(value / margin, unit); });
    }
    void checkFinite(const char* column, const QVector<double>& values)
    {
        find(column, values, [](double value) { return std::isfinite(value); });
    }
    void checkReach(const char* column, const QVector<double>& values)
    {
        // Written as "within reach" and not as "beyond it", so that a NaN, for which the
        // comparison is false, counts as a fault.
        find(column, values, [](double value) { return std::abs(value) <= diagramReach; });
    }

    // A reference into this object. The readers return it as a QString by value, so it outlives
    // their local Figures.
    const QString& fault() const { return m_fault; }

private:
    template <class Sound>
    void find(const char* column, const QVector<double>& values, Sound sound)
    {
        // The condition on m_fault makes the first fault stick: later checks on the same object
        // end at once, so the order of the calls decides which column is named. A value of 1e30 in
        // row 2 of node_Unom gives "node_Unom[2] is 1e+30". An empty column passes.
        for (int row = 0; row < values.size() && m_fault.isEmpty(); ++row) {
            if (!sound(values[row]))
                m_fault = QString::asprintf("%s[%d] is %g", column, row, values[row]);
        }
    }

    QString m_fault;
};

// A node without a plausible start voltage starts at 1.06 times its nominal one.
constexpr double startAboveNominal = 1.06;

void checkModel(Figures& figures, const C_ReadNet& m)
{
    figures.check("node_Unom", m.node_Unom, Unit::Kilovolt);
    figures.check("node_U", m.node_U, Unit::Kilovolt, startAboveNominal);
    figures.check("node_Umeas", m.node_Umeas, Unit::Kilovolt);
    figures.check("node_PN", m.node_PN, Unit::Megawatt);
    figures.check("node_PG", m.node_PG, Unit::Megawatt);
    figures.check("node_QN", m.node_QN, Unit::Megavar);
    figures.check("node_QG", m.node_QG, Unit::Megavar);
    figures.check("node_Qmin", m.node_Qmin, Unit::Megavar);
    figures.check("node_Qmax", m.node_Qmax, Unit::Megavar);
    figures.check("branch_U", m.branch_U, Unit::Kilovolt);
    figures.check("branch_R", m.branch_R, Unit::Ohm);
    figures.check("branch_X", m.branch_X, Unit::Ohm);
    figures.check("branch_Imax", m.branch_Imax, Unit::KilovoltAmpere);
    figures.check("branch_Imeas", m.branch_Imeas, Unit::Ampere);
    figures.check("branch_Pmeas", m.branch_Pmeas, Unit::Megawatt);
    figures.check("branch_Qmeas", m.branch_Qmeas, Unit::Megavar);
    figures.check("branch_KTR", m.branch_KTR, Unit::Ratio);
    // From here on the columns are held only to being finite, so a very large value passes.
    figures.checkFinite("node_G", m.node_G);
    figures.checkFinite("node_B", m.node_B);
    figures.checkFinite("branch_G", m.branch_G);
    figures.checkFinite("branch_B", m.branch_B);
    figures.checkFinite("branch_KTI", m.branch_KTI);
    figures.checkFinite("branch_L", m.branch_L);
    figures.checkFinite("container_Umax", m.container_Umax);
}

// As a task reads it, then the solver's input check and one load flow; or as the estimation reads it.
QString readModel(int choice)
{
    // An odd choice reads as the estimation does, an even one as a task does. A model that is
    // refused is no fault: its columns are left unchecked and the result stays empty.
    Figures figures;
    if (choice % 2) {
        C_ReadNet estimation;
        if (estimation.ReadCalcModel(0, ReadMode::Estimation, BaseModel) == 0)
            checkModel(figures, estimation);
        return figures.fault();
    }
    C_URtask task;
    if (task.readModel(BaseModel) == 0) {
        // Checked before the solver runs, so that a bad figure from the file is reported under its
        // own column and not as the flow that it spoils. The solver runs even when a fault has
        // been found, since it may still crash.
        checkModel(figures, *task.model);
        if (task.prepareSolver() == TaskResult::Done && task.solve() == TaskResult::Done) {
            const C_URcalc& calc = *task.calc;
            figures.checkFinite("U", calc.U);
            // The columns come as pointers to members, so one added to flowColumns is checked here
            // without a change. The message does not tell which of them it was.
            for (const auto column : BranchFlows::flowColumns())
                figures.checkFinite("a flow", calc.*column);
        }
    }
    return figures.fault();
}

QString readRegime(int)
{
    // The constructor does the reading, and nothing here asks whether it succeeded: the columns
    // alone are judged, whatever they hold.
    const ReadRegim r(DMS_PATH + "regim.xml");
    Figures figures;
    figures.check("node_unom", r.node_unom, Unit::Kilovolt);
    figures.check("node_u", r.node_u, Unit::Kilovolt);
    figures.check("node_s", r.node_s, Unit::Degree);
    figures.check("node_pl", r.node_pl, Unit::Megawatt);
    figures.check("node_pg", r.node_pg, Unit::Megawatt);
    figures.check("node_ql", r.node_ql, Unit::Megavar);
    figures.check("node_qg", r.node_qg, Unit::Megavar);
    figures.check("node_tkz", r.node_tkz, Unit::Ampere);
    figures.check("line_unom", r.line_unom, Unit::Kilovolt);
    figures.check("line_ptk1", r.line_ptk1, Unit::Megawatt);
    figures.check("line_qtk1", r.line_qtk1, Unit::Megavar);
    figures.check("line_tok1", r.line_tok1, Unit::Ampere);
    figures.check("line_dp", r.line_dp, Unit::Megawatt);
    figures.check("line_dq", r.line_dq, Unit::Megavar);
    figures.check("line_qvl", r.line_qvl, Unit::Megavar);
    figures.check("line_duvl", r.line_duvl, Unit::Percent);
    figures.check("line_kz", r.line_kz, Unit::Percent);
    return figures.fault();
}

QString readLoadTable(int)
{
    const ReadLoad table(DMS_PATH + "load/Load_base.xml");
    Figures figures;
    figures.check("node_u", table.node_u, Unit::Kilovolt);
    figures.check("node_pl", table.node_pl, Unit::Megawatt);
    figures.check("node_pg", table.node_pg, Unit::Megawatt);
    figures.check("node_ql", table.node_ql, Unit::Megavar);
    figures.check("node_qg", table.node_qg, Unit::Megavar);
    for (const LoadRow& row : table.rows()) {
        // Looks at the text of the load, not at its value. An exponent fails on its letter, as
        // "1e5" does, and so does "nan", while an empty text passes. This returns ahead of any
        // fault that the columns above have left in Figures.
        if (row.pl.contains(QRegularExpression("[^-0-9.]")))
            return "a load reads back as " + row.pl;
    }
    return figures.fault();
}

void checkDiagram(Figures& figures, const ReadSxem& d)
{
    // The columns are listed by address, so none is copied. They share one name, and a message
    // gives only the row and the value.
    for (const auto* column :
         {&d.busExt_x, &d.busExt_y, &d.busExt_w, &d.busExt_h, &d.busExt_xkt, &d.busExt_ykt, &d.electricLine_xkt,
          &d.electricLine_ykt, &d.transformer_x, &d.transformer_y, &d.transformer_w, &d.transformer_h,
          &d.transformer3_x, &d.transformer3_y, &d.transformer3_w, &d.transformer3_h, &d.staticText_x, &d.staticText_y})
        figures.checkReach("a place", *column);
    for (const auto* column : {&d.busExt_unom, &d.electricLine_unom, &d.transformer_u_vn, &d.transformer_u_nn,
                               &d.transformer3_u_vn, &d.transformer3_u_sn, &d.transformer3_u_nn})
        figures.check("a voltage", *column, Unit::Kilovolt);
    figures.checkFinite("staticText_size", d.staticText_size);
    for (const QString& points : d.electricLine_points) {
        QVector<double> coordinates;
        // Abscissas and ordinates alternate in the list, so "a point[5]" in a message is the y of
        // the third point of its line.
        for (const QPointF& point : parseRoute(points))
            coordinates << point.x() << point.y();
        figures.checkReach("a point", coordinates);
    }
}

QString readDiagram(int)
{
    Figures figures;
    checkDiagram(figures, ReadSxem(DMS_PATH + "sxema/Схема сети.xml"));
    return figures.fault();
}

// The drawing and its companion, as the import reads them before it ties them to the model.
QString readDrawing(int)
{
    const ImportedDrawing read(DMS_PATH + drawing);
    Figures figures;
    // Widths, heights and text sizes are held to the same reach as the positions.
    for (const auto* column : {&read.text_x, &read.text_y, &read.text_width, &read.text_height, &read.text_size})
        figures.checkReach("a text's place", *column);
    for (const QString& points : read.obj_points) {
        QVector<double> coordinates;
        for (const QPointF& point : parsePoints(points))
            coordinates << point.x() << point.y();
        figures.checkReach("an object's point", coordinates);
    }
    return figures.fault();
}

QString readVariantLists(int)
{
    // Both lists go into one vector that is not looked at afterwards: reading them can fail here
    // only by a crash. The figures checked below come from the weighting group.
    QVector<Variant> variants;
    VariantList::outages().read(variants);
    VariantList::splitPoints().read(variants);
    WeightingGroup group;
    group.read();
    Figures figures;
    figures.check("shag", {group.shag}, Unit::Megawatt);
    figures.checkFinite("tg", {group.tg});
    return figures.fault();
}

// The snapshot does not say a reading's unit, and a power may come in watts: no analog value is larger than that.
constexpr double wattsPerMegawatt = 1e6;

QString readSnapshot(int)
{
    // A file that cannot be read counts as an empty snapshot, which has no values and so no fault.
    const QHash<int, MeasuredValue> values =
        parseSnapshot(QString::fromUtf8(readFile(DMS_PATH + "IC/IC.icarch").value_or(QByteArray())));
    Figures figures;
    for (const MeasuredValue& value : values) {
        // A reading of 5e8 is judged as 500 MW, as if it had come in watts. Readings of other
        // types have no unit to be judged by and need only be finite.
        if (value.type == MeasuredValue::Double)
            figures.check("an analog value", {value.value}, Unit::Megawatt, wattsPerMegawatt);
        else
            figures.checkFinite("a count", {value.value});
    }
    return figures.fault();
}

QString readSettings(int)
{
    const Settings settings = Settings::read();
    Figures figures;
    for (const char* name : {"korPn", "korQn", "schtrU", "schtrQ", "kz", "kholi", "pQreg", "OS_Kz", "OS_kU", "OS_Tg"})
        figures.checkFinite(name, {settings.number(name, 1)});
    return figures.fault();
}

// What is saved reads back the same.
QString readRegionColours(int)
{
    const RegionFile file = RegionFile::read();
    // The result is dropped: the call is there to run the colour parser on each region, even in a
    // file that turns out damaged and is not saved below.
    for (const RegionFile::Region& region : file.regions)
        region.color();
    // A damaged file or a refused save leaves nothing to compare, and is no fault.
    if (!file.result.whole() || !RegionFile::save(file.regions))
        return {};
    const RegionFile again = RegionFile::read();
    // A colour that is no colour is drawn, and so saved, as the default.
    const auto texts = [](const RegionFile& f) {
        // Regions are compared in order, by key, name and colour. The colour goes through
        // QColor::name, so that two spellings of the same colour count as equal.
        QStringList texts;
        for (const RegionFile::Region& region : f.regions)
            texts << region.key << region.name << region.color().value_or(RegionFile::defaultColor).name();
        return texts;
    };
    return again.result.whole() && texts(again) == texts(file) ? QString() : "the saved colours read back otherwise";
}

const std::vector<FastReader>& readers()
{
    // Fields follow their order in FastReader, so an entry that lists words has to state its line
    // count too, even when it is the default 60. The table is built at the first call and not
    // changed later, which keeps the references that `named` returns valid.
    static const std::vector<FastReader> all{
        {"model", {"net/Net_base.xml"}, readModel, 60, {"MeasurementValue", "UAB", "UA", "PB", "QE", "IBA", "SLCN"}},
        {"regime", {"regim.xml"}, readRegime},
        {"loads", {"load/Load_base.xml"}, readLoadTable},
        {"diagram", {"sxema/Схема сети.xml"}, readDiagram, 60, {"transformer_3", "u_sn", "vert", "size", "font"}},
        {"drawing", {drawing, drawingCompanion}, readDrawing, 40},
        {"variants", {"VariantN1.xml", "VariantBreak.xml", "VariantLoad.xml"}, readVariantLists},
        {"snapshot", {"IC/IC.icarch"}, readSnapshot, 60, {"1 ", "2 ", "3 "}},
        {"settings", {"taskparam.xml"}, readSettings},
        {"region", {"region.xml"}, readRegionColours, 60, {"keylink", "rgb("}},
    };
    return all;
}

} // namespace

const FastReader& FastReader::named(const QByteArray& name)
{
    const auto found =
        std::find_if(readers().begin(), readers().end(), [&](const FastReader& r) { return name == r.name; });
    // qFatal does not return, so the iterator below points at an entry.
    if (found == readers().end())
        qFatal("no reader is called %s", name.constData());
    return *found;
}

std::vector<QByteArray> FastReader::names()
{
    std::vector<QByteArray> names;
    for (const FastReader& reader : readers())
        names.emplace_back(reader.name);
    return names;
}

namespace {

QByteArrayList sampleFiles(const std::vector<const char*>& files)
{
    // A workspace of its own would leave the paths of the one in use empty.
    const QScopedValueRollback keptFolder(DMS_PATH), keptModel(BaseModel);
    // Declared after the two rollbacks and so destroyed before them: they put the paths back once
    // this workspace has finished with them.
    const Workspace workspace(Workspace::Sample);
    QByteArrayList contents;
    for (const char* file : files)
        contents.append(workspace.read(file));
    return contents;
}

// The first lines of a file, with the end tags of the elements that they leave open: a small input is a fast one.
QByteArray beginningOf(const QByteArray& content, int lineCount)
{
    // Group 1 holds the slash of an end tag, group 2 the name and group 3 the slash of an element
    // that closes itself. A name cannot begin with "?" or "!", which leaves out declarations and
    // comments.
    static const QRegularExpression tag(R"(<(/?)([^\s/>?!]+)[^>]*?(/?)>)");
    const QByteArrayList lines = content.split('\n');
    QByteArrayList kept = lines.mid(0, lineCount);
    QStringList open;
    for (const QByteArray& line : kept) {
        // Each line is matched by itself, so a tag counts only when it begins and ends on the same
        // line.
        for (auto match = tag.globalMatch(QString::fromUtf8(line)); match.hasNext();) {
            const QRegularExpressionMatch element = match.next();
            // The name is not compared with the one removed: this relies on a well-formed sample,
            // where an end tag follows its start tag.
            if (!element.captured(1).isEmpty())
                open.removeLast();
            else if (element.captured(3).isEmpty())
                open << element.captured(2);
        }
    }
    // Innermost first: if the lines kept are "<a>", "<b/>" and "<c>", then a and c are open, and
    // "</c>" and "</a>" are added in that order.
    while (!open.isEmpty())
        kept << "</" + open.takeLast().toUtf8() + '>';
    return kept.join('\n');
}

} // namespace

QByteArray FastReader::sampleInput() const
{
    QByteArrayList contents;
    for (const QByteArray& content : sampleFiles(files))
        contents.append(beginningOf(content, sampleLines));
    return contents.join(separator);
}

QByteArray FastReader::dictionary() const
{
    // Takes a name right after "<", or one between a blank and "=": `<node id="5">` gives "node"
    // and "id". End tags do not match, because of their slash.
    static const QRegularExpression name(R"((?<=<)[A-Za-z_][-\w]*|(?<= )[A-Za-z_][-\w]*(?==))");
    QSet<QString> words;
    for (auto match = name.globalMatch(QString::fromUtf8(sampleFiles(files).join('\n'))); match.hasNext();)
        words.insert(match.next().captured());
    // The local set hides the member of the same name, hence `this`.
    for (const char* word : this->words)
        words.insert(word);
    QByteArray dictionary;
    for (const QString& word : words) {
        QByteArray escaped;
        // Quotes, backslashes and bytes outside ASCII are written as "\xNN". The smallest of them,
        // the quote, is 0x22, so the number always has the two digits that the dictionary format
        // wants.
        for (const char c : word.toUtf8())
            escaped += c == '"' || c == '\\' || uchar(c) >= 0x80 ? "\\x" + QByteArray::number(uchar(c), 16).toUpper()
                                                                 : QByteArray(1, c);
        dictionary += '"' + escaped + "\"\n";
    }
    return dictionary;
}

QString FastReader::feed(const QByteArray& input) const
{
    // One separator more than there are files to fill does no harm, as surplus parts are ignored
    // below. The separator's size includes its closing zero, hence the minus one: in "A",
    // separator, "B" it is found at 1 and the next part starts at 1 + 7 = 8. Even an empty input
    // gives one part, an empty one.
    const QList<QByteArray> parts = [&] {
        QList<QByteArray> parts;
        int from = 0;
        for (int at; (at = input.indexOf(separator, from)) >= 0; from = at + int(sizeof(separator) - 1))
            parts << input.mid(from, at - from);
        return parts << input.mid(from);
    }();
    // Files for which the input has no part are removed. The folder is the same from one input to
    // the next, so they would otherwise keep the content of an earlier one and the result would
    // depend on the order of the inputs.
    for (size_t i = 0; i < files.size(); ++i) {
        if (int(i) < parts.size())
            writeFile(DMS_PATH + files[i], parts[int(i)]);
        else
            QFile::remove(DMS_PATH + files[i]);
    }
    // Derived from the input alone, so that a saved input takes the same way of reading when it is
    // run again.
    return read(qChecksum(input.constData(), uint(input.size())));
}

#include "catalogs/Passports.h"

#include "common/Plausible.h"

namespace {

constexpr auto text = MyEditorType::LineEdit;
constexpr auto list = MyEditorType::ComboBox;
constexpr auto tick = MyEditorType::CheckBox;
constexpr auto whole = MyEditorType::SpinBox;
constexpr auto decimal = MyEditorType::DoubleSpinBox;

const Passport::Row keyRow{"KeyLink", "Идентификатор", text, "KeyLink", Passport::Text, 0, Passport::Identity};
const Passport::Row nameRow{"name", "Наименование", text, "type_", Passport::Text};
const Passport::Row classRow{"Ukey", "Напряжение", text, "BaseVoltageKey", Passport::Text, 0, Passport::NeverSaved};

// The model's reader refuses a winding rated below the smallest transformer, and with it every model built from it.
QString windingRatingRefusal(double kva)
{
    if (isPlausibleTransformerRating(kva))
        return {};
    return QString("меньше %1 или больше %2 кВА")
        .arg(smallestTransformerKva)
        .arg(plausibleBound(Unit::KilovoltAmpere), 0, 'f', 0);
}

} // namespace

// clang-format off
const Passport& Passport::line()
{
    static const Passport passport{"ACLineSegmentInfo", 330, {
        {"properties", "Свойства провода", {
            keyRow,
            nameRow,
            classRow,
            {"Line_S", "Сечение, мм2", whole, "S", Real},
            {"R", "Активное сопротивление, Ом/км", decimal, "r", Real, 3},
            {"X", "Реактивное сопротивление, Ом/км", decimal, "x", Real, 3},
            {"G", "Активная проводимость, мкСм/км", decimal, "gch", Real, 2},
            {"B", "Реактивная проводимость, мкСм/км", decimal, "bch", Real, 2},
            {"Max_Current", "Максимально допустимый ток, А", whole, "ratedCurrent", Real},
            {"Radius", "Радиус, мм", decimal, "radius", Real, 1},
            {"Material", "Материал", list, "materialKind", Integer},
        }},
        {"null", "Параметры нулевой последовательности", {
            {"R0", "Удельное активное сопротивление, Ом/км", decimal, "r0", Real, 3},
            {"X0", "Удельное реактивное сопротивление, Ом/км", decimal, "x0", Real, 3},
            {"G0", "Удельная активная проводимость, мкСм/км", decimal, "g0ch", Real, 2},
            {"B0", "Удельная реактивная проводимость, мкСм/км", decimal, "b0ch", Real, 2},
        }},
    }};
    return passport;
}

const Passport& Passport::transformer()
{
    static const Passport passport{"PowerTransformerInfo", 450, {
        {"properties", "Свойства трансформатора", {
            keyRow,
            nameRow,
            classRow,
            {"Tr_S", "Полная мощность, кВА", whole, "ratedS", Real},
            {"MaxTr_S", "Максимальная мощность, кВА", whole, "fgc_emergencyS", Real},
            {"shortTermS", "Аварийная мощность, кВА", whole, "fgc_shortTermS", Real},
            {"WindingCount", "Число обмоток", text, "WindingCount", Integer, 0, Shown},
            {"WindingConnection", "Схема и группа соединения обмоток", list, "WindingConnectionKey", Text},
            {"ratedCurrent", "Номинальный ток, А", decimal, "fgc_ratedCurrent", Real, 1},
            {"insulationU", "Напряжение изоляции, кВ", decimal, "fgc_insulationU", Real, 1},
            {"excitingCurrent", "Ток ХХ, %", decimal, "fgc_excitingCurrent", Real, 2},
            {"noLoadLoss", "Потери ХХ, кВт", decimal, "fgc_noLoadLoss", Real, 2},
            {"G", "Активная проводимость, мкСим", decimal, "g", Real, 2},
            {"B", "Реактивная проводимость, мкСим", decimal, "b", Real, 2},
            {"G0", "Активная проводимость 0 посл., мкСим", decimal, "g0", Real, 2},
            {"B0", "Реактивная проводимость 0 посл., мкСим", decimal, "b0", Real, 2},
        }},
        {"ground", "Параметры заземления нейтрали", {
            {"grounded", "Признак заземления нейтрали", tick, "grounded", Flag},
            {"Rg", "Активное сопротивление нулевой последовательности, Ом", decimal, "rground", Real, 2},
            {"Xg", "Реактивное сопротивление нулевой последовательности, Ом", decimal, "xground", Real, 2},
            {"NeutralPointKey", "Режим заземления нейтрали", list, "FGC_NeutralPointKey", Text},
        }},
    }};
    return passport;
}

const Passport& Passport::winding()
{
    static const Passport passport{"PowerTransformerEndInfo", 450, {
        {"properties", "Свойства обмоток трансформатора", {
            keyRow,
            {"parentKey", "ID трансформатора", text, "PowerTransformerInfoKey", Text, 0, Identity},
            {"Obm_Number", "Номер обмотки", whole, "Winding", Integer, 0, Shown},
            {"Obm_S", "Мощность обмотки, кВА", decimal, "ratedS", Real, 0, Edited, windingRatingRefusal},
            {"Obm_U", "Напряжение обмотки, кВ", decimal, "ratedU", Real, 1},
            {"Obm_R", "Активное сопротивление, Ом", decimal, "r", Real, 2},
            {"Obm_X", "Реактивное сопротивление, Ом", decimal, "x", Real, 2},
            {"Obm_UKZ", "Напряжение КЗ, %", decimal, "fgc_U_kz", Real, 2},
            {"Obm_dPKZ", "Потери КЗ, кВт", decimal, "fgc_Loss_kz", Real, 1},
        }},
        {"RPN", "Параметры УРН (устройства регулирования напряжения)", {
            {"Obm_PosRPN", "Количество ступеней регулирования", whole, "RPN_Count", Integer},
            {"Obm_UdRPN", "Изменение напряжения на ступень, %", decimal, "RPN_Value", Real, 2},
        }},
    }};
    return passport;
}
// clang-format on

std::vector<Passport::Row> Passport::rows() const
{
    std::vector<Row> all;
    for (const Category& category : categories)
        all.insert(all.end(), category.rows.begin(), category.rows.end());
    return all;
}

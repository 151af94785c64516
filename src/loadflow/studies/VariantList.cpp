/*
 * Reads and writes the N-1 and split-point variant files as lists of texts. Each file is described
 * by a constant table that pairs attribute names with members of Variant, and read() and save()
 * both loop over that table, so one entry serves both directions. On the way in, implausible
 * counts and powers are replaced by zeros, and their names go to the caller's collector if there
 * is one. An attribute outside the list's table is neither read nor written.
 */
#include "loadflow/studies/VariantList.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "common/Plausible.h"
#include "common/XmlWriter.h"
#include "model/XmlRecord.h"

namespace {

// A count or a power that is no number, or that no list can hold, reads as one that the study has not yet
// calculated, so that no window shows it and no save writes it again. Other texts stay as the file has them. Returns
// the attributes that were reset.
QVector<const char*> resetImplausible(Variant& variant)
{
    QVector<const char*> reset;
    const auto check = [&reset](QString& text, Unit unit, const char* none, const char* name) {
        const auto implausible = [&text, unit] {
            const std::optional<double> figure = toStrictNumber(text);
            return !figure || !isPlausible(*figure, unit);
        };
        // An empty text is a missing attribute, not a bad figure: it stays empty and is not
        // reported. A text such as abc is replaced and reported.
        if (!text.trimmed().isEmpty() && implausible()) {
            text = none;
            reset << name;
        }
    };
    check(variant.number, Unit::NodeNumber, "0", "number");
    check(variant.nar_u, Unit::NodeNumber, "0", "nar_u");
    check(variant.nar_q, Unit::NodeNumber, "0", "nar_q");
    check(variant.check, Unit::Code, "0", "check");
    check(variant.load_otkl, Unit::Megawatt, "0.0", "load_otkl");
    check(variant.poteri, Unit::Megawatt, "0.0", "poteri");
    return reset;
}

} // namespace

const VariantList& VariantList::outages()
{
    // Built once, on the first call, and shared from then on, so the returned reference stays
    // valid.
    static const VariantList list{"VariantN1.xml",
                                  "variant_N1",
                                  {{"number", &Variant::number},
                                   {"check", &Variant::check},
                                   {"name", &Variant::name},
                                   {"time", &Variant::time},
                                   {"nar_u", &Variant::nar_u},
                                   {"nar_q", &Variant::nar_q},
                                   {"load_otkl", &Variant::load_otkl},
                                   {"poteri", &Variant::poteri},
                                   {"ur_calc", &Variant::verdict},
                                   {"id_otkl", &Variant::id_otkl}}};
    return list;
}

const VariantList& VariantList::splitPoints()
{
    // No nar_q or load_otkl here, so both stay empty after a read and are left out by a save; the
    // verdict goes under descr, not ur_calc.
    static const VariantList list{"VariantBreak.xml",
                                  "variant_Break",
                                  {{"number", &Variant::number},
                                   {"check", &Variant::check},
                                   {"name", &Variant::name},
                                   {"time", &Variant::time},
                                   {"nar_u", &Variant::nar_u},
                                   {"poteri", &Variant::poteri},
                                   {"descr", &Variant::verdict},
                                   {"id_otkl", &Variant::id_otkl}}};
    return list;
}

QString VariantList::path() const
{
    return DMS_PATH + fileName;
}

ReadResult VariantList::read(QVector<Variant>& variants, ClampedFigures* reset) const
{
    // Emptied first, so a file that cannot be read leaves no variants of an earlier call.
    variants.clear();
    return walkXml(path(), [&](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String("Variant"))
            return;
        const XmlRecord record(xml);
        Variant variant;
        for (const auto& [name, text] : attributes)
            variant.*text = record.text(name);
        // The texts are reset even when the collector is null; only the report of their names is
        // skipped.
        for (const char* name : resetImplausible(variant)) {
            if (reset)
                reset->name(xml.name().toString(), QLatin1String(name), xml.lineNumber());
        }
        variants << variant;
    });
}

bool VariantList::save(const QVector<Variant>& variants) const
{
    XmlWriter xml;
    xml.begin(root).stamp();
    // The file is written anew from this vector, so a caller has to pass the whole list, with the
    // variants it did not calculate.
    for (const Variant& variant : variants) {
        xml.begin("Variant");
        for (const auto& [name, text] : attributes)
            xml.text(name, variant.*text);
        xml.end();
    }
    return xml.save(path());
}

#pragma once

#include "common/ClampedFigures.h"
#include "common/XmlWalk.h"

#include <QVector>

// One variant of an N-1 or a split-point list, as the texts of its attributes; a missing one is empty.
struct Variant {
    QString number;
    QString check; // whether to calculate it
    QString name;
    QString time;      // of the last calculation, like what follows
    QString nar_u;     // voltage violations
    QString nar_q;     // reactive-limit violations; N-1 only
    QString load_otkl; // lost load, MW; N-1 only
    QString poteri;    // active losses, MW
    QString verdict;   // empty for a normal end
    QString id_otkl;   // keys of the branches to open, joined by commas
};

// The file of a variant list.
struct VariantList {
    struct Attribute {
        const char* name;
        QString Variant::*text;
    };

    static const VariantList& outages();
    static const VariantList& splitPoints();

    QString path() const;
    // Gives the variants up to the file's first error; a damaged list must not be saved from them. A count or a power
    // that is no number, or that no list can hold, reads as not yet calculated, and `reset` names its attribute.
    ReadResult read(QVector<Variant>& variants, ClampedFigures* reset = nullptr) const;
    // On false the old file is untouched.
    [[nodiscard]] bool save(const QVector<Variant>& variants) const;

    QString fileName;
    const char* root;
    QVector<Attribute> attributes; // in the file's order
};

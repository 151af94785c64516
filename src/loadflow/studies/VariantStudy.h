#pragma once

#include "loadflow/studies/VariantList.h"

#include <QMultiHash>
#include <QStringList>

class C_URtask;

// Solves the base regime and then each ticked variant of a list with its branches open; writes a report row for each,
// and the results back into the list. A subclass says what the rows hold.
class VariantStudy {
public:
    virtual ~VariantStudy() = default;
    Q_DISABLE_COPY_MOVE(VariantStudy)

    // Returns a TaskResult.
    int run();

protected:
    struct Form {
        const VariantList& list;
        const char* page;
        const char* title;
        QString header;
        int worstBaseStatus;    // the SolverStatus from which variants are still calculated
        bool reportsFailedBase; // a base without a regime gives a page and not an error
    };

    VariantStudy(C_URtask& task, Form form);

    // The cells that follow the name, for the regime that the task holds; see status().
    virtual QStringList baseCells() = 0;
    virtual QStringList variantCells() = 0;

    // The SolverStatus of the last run. When it has failed, the task's figures are not its own.
    int status() const;
    // The verdict of the last run: empty for a regime found as given, "Затруднен" for one found only by the recovery
    // stages, "Невозможен" for none, or for a network in which no source is left.
    QString verdict() const;
    // A cell that holds the verdict, or a blank.
    QString verdictCell() const;

    C_URtask& task;

private:
    int readList();
    int runBase();
    void runVariants();
    void runVariant(Variant& variant);
    void record(Variant& variant) const;
    // Passes on, under `run`, what the user must know of the regime just found.
    void warnOf(const QString& run);
    int save();

    const Form m_form;
    QVector<Variant> m_variants;
    QMultiHash<QString, int> m_branchesByKey;
    QStringList m_rows;
    QStringList m_baseInputWarnings; // said once, of the base, rather than again for every variant
    int m_processed = 0;
};

#pragma once

#include "host/gui/CPopTemplate.h"
#include "ui_CompareUR.h"

// Shows two regimes of the archive "regim/" as tables, and reports where they differ. Deletes itself when closed.
class CDlgCompare : public CPopTemplate, private Ui_CompareUR {
    Q_OBJECT

public:
    explicit CDlgCompare(QWidget* parent);

private slots:
    void slot_Regim1() { choose(m_fileRegim1, label_2, View1); }
    void slot_Regim2() { choose(m_fileRegim2, label_3, View2); }
    void slot_View1() { ViewHtml(1); }
    void slot_View2() { ViewHtml(2); }
    void slot_Compare();

private:
    struct Page {
        QString file; // relative to DMS_PATH
        QString title;
        QStringList rows;
    };

    void placeThresholdBox();
    void choose(QString& file, QLabel* status, QPushButton* viewButton);
    // `regime` is 1 or 2.
    void ViewHtml(int regime);
    void showPages(const QVector<Page>& pages);
    void warn(const QString& text);

    QString m_fileRegim1, m_fileRegim2; // bare names
};

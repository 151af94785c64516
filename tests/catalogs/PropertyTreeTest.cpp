/*
 * Exercises a property tree's model and delegate through their public calls and through a real
 * view. One test adds, looks up and edits rows directly in the model. The other opens a cell's
 * editor by gesture and reads the signal that the delegate sends back.
 */
#include "catalogs/MyButtonEdit.h"
#include "catalogs/PropDelegate.h"
#include "catalogs/PropModel.h"
#include "support/gui/Gestures.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

class PropertyTreeTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAreFoundByKeyAndOnlyChangesAreAnnounced()
    {
        PropModel model({"caption", "value", "editor", "readonly", "name", "iseditrow"}, {}, nullptr);
        // Attached while the model is still empty, the tester watches each later insertion, change
        // and removal for breaches of Qt's model rules.
        const QAbstractItemModelTester consistency(&model);
        const QSignalSpy changes(&model, &PropModel::editorRowValueChanged);
        QVERIFY(!model.clearRows());
        QVERIFY(model.AddCategoryRow("group", "Группа", {}));
        QVERIFY(!model.AddEditorRow("a", "А", MyEditorType::SpinBox, model.index(0, 1), false));
        QVERIFY(model.AddEditorRow("Size", "Размер", MyEditorType::SpinBox, model.index(0, 0), false));

        QVERIFY(!model.setRowValue("group", 1));
        QVERIFY(model.setRowValue("SIZE", 1));
        const QModelIndex value = model.findIndexByKey("size").siblingAtColumn(PropModel::Value);
        // Only one of these writes is news: 1 repeats what setRowValue stored, the first 2
        // replaces it and the second 2 repeats it. setRowValue itself must add nothing to the
        // count.
        for (const int number : {1, 2, 2})
            QVERIFY(model.setData(value, number, Qt::EditRole));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(model.getRowValue("Size"), QVariant(2));
        QVERIFY(model.clearRows());
    }

    void buttonNamesItsRow()
    {
        PropModel model({"caption", "value", "editor", "readonly", "name", "iseditrow"}, {}, nullptr);
        model.AddEditorRow("file", "Файл", MyEditorType::ButtonEdit, {}, false);
        PropDelegate delegate(&model, nullptr);
        const QSignalSpy presses(&delegate, &PropDelegate::buttonPressed);
        QTreeView view;
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.show();
        // The button belongs to the cell's editor, so editing has to begin before the button can
        // be looked up.
        doubleClickItem(&view, model.index(0, PropModel::Value));
        QTest::mouseClick(child<QToolButton>(child<MyButtonEdit>(&view)), Qt::LeftButton);
        QCOMPARE(presses.value(0).value(0), QVariant("file"));
    }
};

QTEST_MAIN(PropertyTreeTest)
#include "PropertyTreeTest.moc"
